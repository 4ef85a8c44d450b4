// The challenge screen: `ChallengeHelper::challengeData()` as songs to play, or as a summary once the season has ended.
#pragma once

#include <array>

#include "core/event_manager.h"
#include "core/events.h"
#include "online/challenge/challenge_data.h"
#include "ui/popups/popup.h"

class ChallengeCountDown;
class ChallengePrizeUI;
class ILvChallengeSong;
class ILvChallengeSummary;

class ChallengeScene : public Listening<Popup, ChallengeEndingEvent, UpdateChallengeLBEvent, LoggedInEvent> {
public:
    static inline Ref<ChallengeScene> instance;
    // Shown while a season is fetched; the same words in every language.
    static constexpr const char* FETCHING_TEXT = "Loading ...";

    /// The screen, unless it is gone or on its way out.
    static ChallengeScene* current();
    /// "100+" beyond the leaderboard's end.
    static std::string rankText(int rank);
    /// Puts that season on the screen, and redraws the screen if it is open.
    static void showSeason(ChallengeData season);

    void updateUI();
    void updateItemUI(const std::string& songId);
    void fadeOut(std::function<void()> onComplete) { Close(std::move(onComplete)); }

    void onClickButtonLeaderboard();
    void onClickButtonBack();
    bool onBackPress() override;

    void onCreate() override;
    void onEnable() override;
    void physicsUpdate() override;
    void OnEvent(ChallengeEndingEvent event) override;
    void OnEvent(UpdateChallengeLBEvent event) override;
    void OnEvent(LoggedInEvent event) override;

    ScrollView* listView = nullptr;  // hidden until there is something to show
    Label* textSeason = nullptr;
    Label* textRankedValue = nullptr;
    Label* textTotalScoreValue = nullptr;
    Label* textTimeLeft = nullptr;
    ChallengeCountDown* countDown = nullptr;
    ChallengePrizeUI* challengePrizeUi = nullptr;
    Node* groupSongs = nullptr;
    Node* groupSummary = nullptr;
    Node* groupEnded = nullptr;
    std::array<ILvChallengeSong*, ChallengeData::SONG_COUNT> itemSong{};
    std::array<ILvChallengeSummary*, ChallengeData::SONG_COUNT> itemSummary{};

private:
    void showStanding(const ChallengeData& season, bool earnsPrize);
    void showRunningSeason(const ChallengeData& season);
    void showEndedSeason(const ChallengeData& season);
    static void refreshStaleSeason();
    void onSeasonEnded();
    static void fetchNextSeason(const Text& busyText, std::function<void()> onFailure);
    Routine updateUISoon();
    Routine offerPrize();

    std::optional<bool> gameBaner_;  // whether the list makes room for a banner; unset until it is first placed
    RoutineHandle offeringPrize_;
};

ChallengeScene& buildChallengeScene(Node& parent);
