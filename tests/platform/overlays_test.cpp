/*
 * Checks the review prompt, the link opener and the toast through real input: presses and keys are
 * reported as a device would, and frames are run so that the overlays can react. The prompt hands
 * its answer to a callback, which the fixture collects, so a second or missing answer shows.
 */
#include "engine/io/input.h"
#include "engine/scene/frame.h"
#include "engine/ui/build.h"
#include "platform/links.h"
#include "platform/review_prompt.h"
#include "support/stage.h"

namespace {

using reviewPrompt::Answer;

class Overlays : public Stage {
public:
    // Overlays live in the persistent scene, not under the test's root. The result is null when
    // there is no such node, so tap() needs one that is shown.
    static Node* find(std::string_view name) { return scenes::persistent().find(name); }

    static void tap(std::string_view name) {
        const Vec2 point = Box::of(*find(name)).screenRect().centre();
        input::reportPress(point);
        input::reportRelease(point);
        runFrames(3);
    }

    void ask() {
        answers.clear();
        reviewPrompt::show({}, [this](Answer answer) { answers.push_back(answer); });
        run(0.5f);
    }

    std::vector<Answer> answers;
};

}  // namespace

TEST_F(Overlays, TheReviewPromptAnswersOnceByTheStarsGiven) {
    frame::Stillness still{"the test holds the time"};
    still.hold();
    // The last star tapped decides: 5 and then 3 asks for feedback. In the first case Cancel is
    // tapped after the answer was given and must not add a second one.
    const std::pair<std::vector<const char*>, Answer> cases[] = {
        {{"ButtonStar4", "ButtonRateNow", "ButtonCancel"}, Answer::Rate},
        {{"ButtonStar5", "ButtonStar3", "ButtonSendFeedback"}, Answer::Feedback},
        {{"ButtonStar1", "ButtonCancel"}, Answer::Postpone},
        {{"ButtonDontAskAgain"}, Answer::Refuse},
    };
    for (const auto& [taps, answer] : cases) {
        ask();
        for (const char* name : taps) tap(name);
        run(0.5f);
        EXPECT_EQ(answers, std::vector{answer});
        EXPECT_FALSE(find("ReviewPrompt"));
    }
}

TEST_F(Overlays, ASheetKeepsKeysAndPressesFromTheGame) {
    int clicks = 0;
    // The button fills the game's canvas, so the press at (5, 5) would click it if the sheet let
    // it through.
    ui::box(ui::canvas(root(), "Game"), "Everywhere").node().add<Button>().onClick([&] { ++clicks; });
    ask();
    input::reportPress({5, 5});
    input::reportRelease({5, 5});
    runFrames(3);
    input::reportKey(Key::Back);
    runFrames();
    EXPECT_FALSE(input::wentDown(Key::Back));
    run(0.5f);
    EXPECT_EQ(answers, std::vector{Answer::Postpone});
    EXPECT_EQ(clicks, 0);

    input::reportKey(Key::Back);
    runFrames();
    EXPECT_TRUE(input::wentDown(Key::Back));
}

TEST_F(Overlays, OnlyLinksAreOpenedAndARefusalIsAToastThatLeaves) {
    std::vector<std::string> opened;
    links::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(links::open("https://a.example"));
    EXPECT_FALSE(find("Toast"));
    for (const char* url : {"", "file:///bin/sh", "/bin/sh", "--help"}) EXPECT_FALSE(links::open(url)) << url;
    EXPECT_FALSE(links::openSupportMail());
    EXPECT_EQ(opened, std::vector<std::string>{"https://a.example"});

    frame::Stillness still{"the test holds the time"};
    still.hold();
    // The toast is still there after 1.5 seconds and gone after 3.
    run(1.5f);
    EXPECT_TRUE(find("Toast"));
    run(1.5f);
    EXPECT_FALSE(find("Toast"));
}
