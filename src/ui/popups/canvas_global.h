// The canvas that outlives scenes. It opens every popup and carries the busy overlay and the fade between scenes.
#pragma once

#include <functional>

#include "core/screens.h"
#include "engine/scene/node.h"
#include "gameplay/run/run_popups.h"
#include "ui/popups/held_dialogs.h"

class CanvasGroup;
class CommonDialog;
class Label;
class Popup;
class PopupGem;
class PopupUnlockChallengeSong;
class SongData;
enum class GameMode;

class CanvasGlobal : public Component, public Screens, public RunPopups {
public:
    static inline Ref<CanvasGlobal> instance;

    /// Builds a popup above the others, creates its components and opens it.
    template <class T>
    T& open(T& (*build)(Node& parent)) {
        T& popup = instantiate(build, *canvasExpand);
        popup.Open();
        return popup;
    }

    template <class T>
    T& openImmediately(T& (*build)(Node& parent)) {
        T& popup = instantiate(build, *canvasExpand);
        popup.OpenImmediately();
        return popup;
    }

    /// A one-button dialog with a shining picture and confetti.
    DialogActionListener& showPrize(const Text& title, const Text& content, std::string_view picture);
    /// Both add what they announce. Confirming the gems counts the gem label up.
    void showPopupReceivedGems(const Text& title, int gems, std::function<void()> onConfirm = {});
    void showPopupReceivedMagicBox(const Text& title, int amount);

    void openPopupDailyReward();
    void showPopupMagicBox();
    void showPopupProfile();
    void openPopupSticker();

    void showPopupUnlockSong(const std::shared_ptr<SongData>& song);
    void openPanelExpand(const std::shared_ptr<SongData>& song);
    void openPopupLeaderboard(const SongData& song, GameMode mode);

    void showPopupLogin();
    void showPopupInstaLogin();

    /// These show `ChallengeHelper::challengeData()`.
    void showChallengeScene();
    void showChallengeLeaderboard();
    PopupUnlockChallengeSong& showPopupUnlockChallengeSong();
    /// Unless it is open already.
    void showPopupClaimChallengePrize();

    DialogActionListener& showDialogOneButton(const Text& title, const Text& content, const Text& button) override;
    DialogActionListener& showDialogTwoButton(const Text& title, const Text& content, const Text& button1,
                                              const Text& button2) override;
    std::unique_ptr<DownloadProgress> showPopupDownloadSongProgress(const Text& title,
                                                                    std::function<void()> onCancel) override;
    void showIndicator(const Text& msg) override;
    void hideIndicator() override;
    void showSceneTransition() override;
    void setSceneTransitionAlpha(float alpha) override;
    void hideSceneTransition() override;
    void setPopupCanvasActive(bool active) override;
    void reloadSongList() override;
    void refreshGemLabels() override;

    void showPopupContinueGame() override;
    void showPopupPauseGame() override;
    void showPopupPauseGameImmediately() override;
    void openPopupCongratFirstLap() override;
    void openPopupCongratFirstLapImmediately() override;
    void showPopupResult() override;
    void recordChallengeRun(const ChallengeRun& run) override;
    void gobackToChallengeScene() override;
    PopupGem& openPopupGem();

    /// The topmost that is shown, closing or not; or null.
    Popup* topPopup() const;
    bool isBusy() const { return indicator->isActive(); }

    void onCreate() override;
    void onStart() override;
    void update() override;

    Node* canvasExpand = nullptr;
    Node* indicator = nullptr;
    Label* textIndicator = nullptr;
    CanvasGroup* groupSceneTransition = nullptr;

private:
    /// Opens it, or holds it while the player cannot see the popups: a run hides them, or the scene is changing.
    CommonDialog& openDialog(CommonDialog& (*build)(Node& parent));

    HeldDialogs heldDialogs_;
};

CanvasGlobal& buildCanvasGlobal(Node& parent);
