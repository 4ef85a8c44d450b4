/*
 * Drives the global popup canvas with simulated taps, keys and time, and checks what is then open,
 * answered or paid. The fixture builds one canvas under the persistent scene; tests open popups on
 * it directly or through the dialog and reward helpers, which use the same canvas. The tests
 * advance time themselves, so the length of each run call decides which stage of an opening or
 * closing they see.
 */
#include "engine/io/input.h"
#include "engine/scene/frame.h"
#include "engine/tween/tween.h"
#include "state/gem_helper.h"
#include "support/finger.h"
#include "support/stage.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/dialogs.h"
#include "ui/popups/popup.h"
#include "ui/rewards/reward_popups.h"
#include "ui/rewards/ui_gem_director.h"

namespace {

// Answers the back key by closing and asking a question.
class AskingPopup : public Popup {
public:
    // The question opens before this popup begins to close, so a new popup arrives while the key
    // press is still being handled.
    bool onBackPress() override {
        popups::showDialogOneButton({}, "Sure?", "ok");
        return Popup::onBackPress();
    }
};

template <class T>
T& buildCard(Node& parent) {
    auto& popup = style::card(parent, "Card").node().add<T>();
    popup.hideOnTouchOut = true;
    return popup;
}

class PopupLayer : public Stage {
protected:
    PopupLayer() {
        translation::load();
        translation::setLanguage("en");
    }

    static void pressBack() {
        input::reportKey(Key::Back);
        runFrames();
    }

    std::string layers() const {
        std::string names;
        // Inactive children are left out, so an empty result means that nothing is showing, not
        // that the canvas has no children.
        for (const Node* child : canvas.canvasExpand->children()) names += child->isActive() ? child->name() + " " : "";
        return names;
    }

    // As a member initializer this runs before the constructor body, so the canvas exists before
    // the translations are loaded.
    CanvasGlobal& canvas = instantiate(buildCanvasGlobal, scenes::persistent());
};

TEST_F(PopupLayer, EachPopupLiesOnItsOwnDimLayerAndATouchThereClosesOnlyIt) {
    canvas.open(buildCard<Popup>);
    canvas.open(buildCard<Popup>);
    canvas.showIndicator("Wait");
    EXPECT_EQ(layers(), "PopupBackground Card PopupBackground Card Indicator ");
    run(0.5f);
    // Of the three taps only one closes a popup: this one meets the indicator, the next closes the
    // upper card, and the last comes while that card is still leaving.
    Finger().tap(Vec2(10, 10));
    canvas.hideIndicator();
    Finger().tap(Vec2(10, 10));
    Finger().tap(Vec2(10, 10));
    run(1);
    EXPECT_EQ(layers(), "PopupBackground Card ");
}

TEST_F(PopupLayer, ADialogIsAnsweredOnceAndTellsOnceThatItHasClosed) {
    std::string answers;
    popups::showDialogTwoButton({}, "Buy?", tr("no"), tr("yes"))
        .setOnButton1Click([&] { answers += "no "; })
        .setOnButton2Click([&] { answers += "yes "; })
        .setOnClosed([&] { answers += "closed "; });
    run(0.5f);
    EXPECT_TRUE(shows("YES"));
    EXPECT_FALSE(shows("TextTitle"));
    const Vec2 left = *reach("ButtonLeft");
    const Vec2 right = *reach("ButtonRight");
    // The first tap settles the answer; neither a repeat nor the other button may add to it while
    // the dialog leaves.
    for (const Vec2 point : {right, right, left}) Finger().tap(point);
    run(0.6f);
    EXPECT_EQ(answers, "yes closed ");
    EXPECT_EQ(layers(), "");

    popups::showDialogOneButton({}, "Done", tr("ok")).setOnClosed([&] { answers += "dismissed "; });
    run(0.5f);
    pressBack();
    run(0.6f);
    EXPECT_EQ(answers, "yes closed dismissed ");
}

TEST_F(PopupLayer, TheBackKeyDropsTheListenerThatAnswered) {
    const Ref<Popup> lowest = canvas.open(buildCard<Popup>);
    canvas.open(buildCard<AskingPopup>);
    pressBack();
    // Held by reference because the next press starts closing it, and it must be told apart from
    // the card beneath.
    const Ref<Popup> question = canvas.topPopup();
    pressBack();
    EXPECT_TRUE(question->isClosing());
    EXPECT_FALSE(lowest->isClosing());
    pressBack();
    EXPECT_TRUE(lowest->isClosing());
}

TEST_F(PopupLayer, AClosingPopupGoesAndCompletesOnceWhateverHappensMeanwhile) {
    int completions = 0;
    const Ref<Popup> popup = canvas.open(buildCard<Popup>);
    popup->Close([&] { ++completions; });
    // A second close without a callback must neither drop the first callback nor run it twice,
    // even with the tweens killed and the canvas inactive.
    popup->Close();
    tween::killAll();
    canvas.setPopupCanvasActive(false);
    run(0.4f);
    EXPECT_EQ(completions, 0);
    run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(popup);
    canvas.setPopupCanvasActive(true);
    EXPECT_EQ(layers(), "");
}

TEST_F(PopupLayer, AnImmediatePopupComesAndGoesWhileTimeStandsStill) {
    frame::Stillness still{"the test holds the time"};
    still.hold();
    bool completed = false;
    Popup& popup = canvas.openImmediately(buildCard<Popup>);
    EXPECT_TRUE(shows("Card"));
    // No frame runs between opening and these checks, so the completion must come from within
    // Close itself.
    popup.Close([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(layers(), "");
}

TEST_F(PopupLayer, ReceivedGemsArePaidAtOnceAndCountedUpOnTheNewestLabel) {
    Node& scene = style::canvas(root(), "Canvas");
    UiGemDirector& older = instantiate(buildUiGemDirector, scene, "Older");
    UiGemDirector& newer = instantiate(buildUiGemDirector, scene, "Newer");
    bool confirmed = false;
    rewards::showPopupReceivedGems("Thanks", 1800, [&] { confirmed = true; });
    const std::string balance = style::number(GemHelper::gems());
    run(0.5f);
    EXPECT_TRUE(shows("1,800"));
    tap("ButtonLeft");
    EXPECT_TRUE(confirmed);
    run(0.5f);
    EXPECT_EQ(older.textGem->text(), balance);
    // Half a second into the count, about half of the 1,800 is still to come. From a balance of 0
    // the label reads near 900, below the thousands separator at which stoi would stop.
    EXPECT_NEAR(std::stoi(newer.textGem->text()), GemHelper::gems() - 900, 70);
    run(0.6f);
    EXPECT_EQ(newer.textGem->text(), balance);

    newer.node().setActive(false);
    EXPECT_EQ(UiGemDirector::instance.get(), &older);
    // The balance changes while the newer label is inactive, so it has to read the balance afresh
    // when activated.
    GemHelper::update(-GemHelper::gems());
    newer.node().setActive(true);
    EXPECT_EQ(newer.textGem->text(), "0");
}

TEST_F(PopupLayer, ADownloadEndsOnlyByItsCancelButtonOrItsHandle) {
    int cancels = 0;
    const auto download = popups::showPopupDownloadSongProgress("Song", [&] { ++cancels; });
    // Progress is cut down, not rounded: 0.999 shows as 99%, so 100% never appears early.
    download->setProgress(0.999f);
    pressBack();
    run(1);
    EXPECT_TRUE(shows("99%"));
    download->setShown(false);
    EXPECT_EQ(layers(), "");
    // Shown again, it is as new under the finger: a tap at once is not yet for it.
    download->setShown(true);
    runFrames();
    tap("ButtonCancel");
    run(0.1f);
    EXPECT_EQ(cancels, 0);
    run(0.3f);
    tap("ButtonCancel");
    run(1);
    // Closing by the handle after the cancel button must not count as another cancel.
    download->close();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(layers(), "");
}

}  // namespace
