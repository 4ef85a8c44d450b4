/*
 * Implements the three ports through which other code reaches the interface, and binds one object
 * to each. A call arrives at the port, is checked against the canvas or page it needs, and goes on
 * to the popup, songbook or shop function. If the target is absent, a call without a result is
 * dropped, and one that must return something falls back on the port's base class.
 */
#include "app/ui_ports.h"

#include "core/screens.h"
#include "gameplay/run/run_popups.h"
#include "online/challenge/challenge_helper.h"
#include "state/scene_helper.h"
#include "ui/home/songbook.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/dialogs.h"
#include "ui/popups/home_screen.h"
#include "ui/rewards/ui_gem_director.h"
#include "ui/run/run_popups.h"
#include "ui/shop/page_shop.h"

namespace {

// Without the canvas (it goes with the process, or with a test's stage) each call does what an unbound port does.
CanvasGlobal* canvas() {
    // Looked up on every call and not kept, so the canvas may come and go between calls.
    return CanvasGlobal::instance.get();
}

class InterfaceScreens : public Screens {
public:
    DialogActionListener& showDialogOneButton(const Text& title, const Text& content, const Text& button) override {
        if (!canvas()) return Screens::showDialogOneButton(title, content, button);
        // The qualifier is needed: the bare name would find this method and call it again without
        // end.
        return popups::showDialogOneButton(title, content, button);
    }

    DialogActionListener& showDialogTwoButton(const Text& title, const Text& content, const Text& button1,
                                              const Text& button2) override {
        if (!canvas()) return Screens::showDialogTwoButton(title, content, button1, button2);
        return popups::showDialogTwoButton(title, content, button1, button2);
    }

    std::unique_ptr<DownloadProgress> showPopupDownloadSongProgress(const Text& title,
                                                                    std::function<void()> onCancel) override {
        // onCancel is moved in one branch only, as each of them returns.
        if (!canvas()) return Screens::showPopupDownloadSongProgress(title, std::move(onCancel));
        return popups::showPopupDownloadSongProgress(title, std::move(onCancel));
    }

    void showIndicator(const Text& msg) override {
        if (canvas()) canvas()->showIndicator(msg);
    }
    void hideIndicator() override {
        if (canvas()) canvas()->hideIndicator();
    }
    void showSceneTransition() override {
        if (canvas()) canvas()->showSceneTransition();
    }
    void setSceneTransitionAlpha(float alpha) override {
        if (canvas()) canvas()->setSceneTransitionAlpha(alpha);
    }
    void hideSceneTransition() override {
        if (canvas()) canvas()->hideSceneTransition();
    }
    void setPopupCanvasActive(bool active) override {
        if (canvas()) canvas()->setPopupCanvasActive(active);
    }
    // This and the next one don't depend on the canvas, so they are passed on without the check.
    void reloadSongList() override { Songbook::reloadSongList(); }
    void refreshGemLabels() override { UiGemDirector::updateAllInstance(); }
};

// The popups need the canvas and are skipped without it; the two challenge calls at the end are
// not.
class InterfaceRunPopups : public RunPopups {
public:
    void showPopupContinueGame() override {
        if (canvas()) run::showPopupContinueGame();
    }
    void showPopupPauseGame() override {
        if (canvas()) run::showPopupPauseGame();
    }
    void showPopupPauseGameImmediately() override {
        if (canvas()) run::showPopupPauseGameImmediately();
    }
    void openPopupCongratFirstLap() override {
        if (canvas()) run::openPopupCongratFirstLap();
    }
    void openPopupCongratFirstLapImmediately() override {
        if (canvas()) run::openPopupCongratFirstLapImmediately();
    }
    void showPopupResult() override {
        if (canvas()) run::showPopupResult();
    }

    void recordChallengeRun(const ChallengeRun& run) override {
        // Recorded even when there is no canvas to show a result on.
        ChallengeHelper::recordRun(run.songId, run.score, run.completionPercent);
    }

    void gobackToChallengeScene() override {
        // Set before the transition, so it is in place whenever the home scene gets built. Being
        // static, it needs no Songbook to exist yet.
        Songbook::openChallengeImmediately = true;
        SceneHelper::performSceneTransition(SceneHelper::HOME_SCENE, 0.5f);
    }
};

// A live Songbook stands for an open home screen. Requests made while there is none are dropped,
// not remembered for later.
class InterfaceHomeScreen : public HomeScreen {
public:
    bool isOpen() const override { return bool(Songbook::instance); }

    void showSongs() override {
        if (Songbook::instance) Songbook::instance->backFromAnotherPage();
    }

    void showShopGems() override {
        if (Songbook::instance) Songbook::instance->onClickButtonGem();
    }

    void showShopVip() override {
        if (!Songbook::instance) return;
        // The order matters: the shop is opened first and then scrolled, and PageShop::instance
        // has to be set by that time.
        Songbook::instance->onClickButtonGroupShop();
        PageShop::instance->scrollToCategoryVip();
    }

    void refreshShopRows() override {
        // Checks the shop page itself, since that is what holds the rows, whatever the songbook's
        // state.
        if (PageShop::instance) PageShop::instance->updateRows();
    }

    void enterChallenge() override {
        if (Songbook::instance) Songbook::instance->onClickButtonEnterChallenge();
    }

    void fadeIn() override {
        if (Songbook::instance) Songbook::instance->fadeIn();
    }

    void setCurrentSong(SongRef song, GameMode mode) override {
        if (Songbook::instance) Songbook::instance->setCurrentSong(std::move(song), mode);
    }
};

}  // namespace

void bindInterfacePorts() {
    // Static because the ports go on using these objects after this function returns. A repeated
    // call binds the same three again.
    static InterfaceScreens screens;
    static InterfaceRunPopups runPopups;
    static InterfaceHomeScreen home;
    Screens::bind(screens);
    RunPopups::bind(runPopups);
    HomeScreen::bind(home);
}
