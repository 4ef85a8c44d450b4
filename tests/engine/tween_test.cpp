/*
 * Runs tweens on a stage whose time moves only by run and runFrames, then compares where the nodes
 * stand or which callbacks ran. The fixture gives each test a fresh node at x 0. Most callbacks
 * append a word to a string, so one comparison checks both which of them ran and in what order.
 */
#include "engine/tween/tween.h"

#include "engine/scene/frame.h"
#include "support/stage.h"

namespace {

struct Tweens : Stage {
    float x() const { return node.localPosition().x; }

    Node& node = root().addChild("moved");
};

TEST_F(Tweens, EachFormIsWhereItShouldBeAfterASecond) {
    struct Case {
        const char* name;
        std::function<void(Node&)> start;
        float expected;
    };
    const auto linear = [](Node& target, float to, float length) {
        return tween::moveLocalX(target, to, length).ease(Ease::Linear);
    };
    // Each case starts at x 2 and is read after 1 s. Out-quad is 1 - 0.5 * 0.5 = 0.75 of the way
    // from 2 to 6, so 5. The speed-based one covers 3 units a second, and the relative one heads
    // for 2 + 6 = 8. The loops of 0.8 s are 0.2 s into their second round, a quarter of it:
    // restarting gives 2 + 1, yoyo 6 - 1 and incremental 6 + 1.
    const Case cases[] = {
        {"out-quad by default", [](Node& n) { tween::moveX(n, 6, 2); }, 5},
        {"delayed", [&](Node& n) { linear(n, 6, 2).delay(0.5f); }, 3},
        {"speed-based", [&](Node& n) { linear(n, 12, 3).speedBased(); }, 5},
        {"relative", [&](Node& n) { linear(n, 6, 2).relative(); }, 5},
        {"from", [&](Node& n) { linear(n, 10, 4).from(); }, 8},
        {"restarting", [&](Node& n) { linear(n, 6, 0.8f).loops(3); }, 3},
        {"yoyo", [&](Node& n) { linear(n, 6, 0.8f).loops(Tween::FOREVER, Loop::Yoyo); }, 5},
        {"yoyo ends at home", [&](Node& n) { linear(n, 6, 0.1f).loops(2, Loop::Yoyo); }, 2},
        {"incremental", [&](Node& n) { linear(n, 6, 0.8f).loops(2, Loop::Incremental); }, 7},
        {"instant", [&](Node& n) { linear(n, 6, 0); }, 6},
        {"a shake ends at home", [](Node& n) { tween::shake(n, 0.4f, 1, 40); }, 2},
    };
    for (const Case& test : cases) {
        node.setLocalX(2);
        test.start(node);
        run(1);
        EXPECT_NEAR(x(), test.expected, 1e-3) << test.name;
        // Some cases are still running, one of them forever, and would move the node during the
        // next case.
        tween::kill(node);
    }
}

TEST_F(Tweens, AJumpPeaksHalfwayAndATurnTakesTheShortWay) {
    node.setLocalAngles({0, 350, 0});
    tween::jumpLocal(node, {4, 0, 0}, 0.6f, 1, 0.2f);
    tween::rotateLocal(node, {0, 30, 0}, 0.2f).ease(Ease::Linear);
    // Six frames are 0.1 s, half of both tweens. The turn from 350 to 30 goes 40 degrees forward,
    // so it stands at 370, which is 10.
    runFrames(6);
    EXPECT_NEAR(x(), 2, 1e-4);
    EXPECT_NEAR(node.localPosition().y, 0.6, 1e-4);
    EXPECT_NEAR(shortestTurn(0, node.localAngles().y), 10, 1e-3);
    runFrames(6);
    EXPECT_EQ(node.localPosition(), Vec3(4, 0, 0));
    EXPECT_FALSE(tween::isTweening(node));
}

TEST_F(Tweens, KillingCompletesOnlyWhenAsked) {
    int completions = 0;
    tween::moveLocalX(node, 5, 1).id("slide").onComplete([&] { ++completions; });
    tween::kill("slide");
    tween::moveLocalX(node, 7, 1).id(72019).delay(3).onComplete([&] { ++completions; });
    // Nothing has the id "slide" any more, so this must leave the second tween alone.
    tween::kill("slide", Complete::Yes);
    EXPECT_EQ(x(), 0);
    // Completing skips the rest of the delay as well: the node goes to 7 and the callback runs
    // once.
    tween::kill(72019, Complete::Yes);
    run(5);
    EXPECT_EQ(x(), 7);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, PausingAllSparesLaterOnesAndTimeScaleSparesUnscaledOnes) {
    std::string calls;
    tween::after(0.1f, [&] { calls += "paused "; }).unscaled();
    tween::pauseAll();
    frame::Stillness still{"the test holds the time"};
    still.hold();
    // Even with no delay, this one waits for scaled time, which stands still until the release.
    tween::after(0, [&] { calls += "scaled "; });
    tween::after(0.2f, [&] { calls += "later "; }).unscaled();
    run(1);
    tween::playAll();
    run(1);
    still.release();
    runFrames();
    EXPECT_EQ(calls, "later paused scaled ");
}

TEST_F(Tweens, PausingAndPlayingReachOnlyTheirIdOrTarget) {
    Node& other = root().addChild("other");
    tween::moveLocalX(node, 4, 1).ease(Ease::Linear).id("slide");
    tween::moveLocalX(other, 4, 1).ease(Ease::Linear);
    const auto off = [&](float first, float second) {
        return glm::distance(Vec2(x(), other.localPosition().x), Vec2(first, second));
    };

    // Both tweens move 4 units a second, so each quarter of a second adds 1 to whichever is
    // playing. A tween paused by its id can be resumed by its target, and the other way round.
    tween::pause("slide");
    run(0.25f);
    EXPECT_LT(off(0, 1), 1e-4f);
    tween::pause(other);
    tween::play(node);
    run(0.25f);
    EXPECT_LT(off(1, 1), 1e-4f);
    tween::pause(node);
    tween::play(other);
    run(0.25f);
    EXPECT_LT(off(1, 2), 1e-4f);
    tween::play("slide");
    run(0.25f);
    EXPECT_LT(off(2, 3), 1e-4f);
}

TEST_F(Tweens, ACallbackMayDestroyItsOwnerAndKillOrStartAnyTween) {
    std::string calls;
    const Tween victim = tween::after(0.2f, [&] { calls += "victim "; });
    tween::moveLocalX(node, 1, 0.1f)
        .onUpdate([&] {
            node.destroy();
            victim.kill();
            for (int i = 0; i < 100; ++i) tween::after(1, [] {});
            // It appears once in the result, so the update ran a single time before its node's end
            // stopped the tween.
            tween::after(0, [&] { calls += "started "; });
        })
        .onComplete([&] { calls += "orphan "; });
    // Belongs to the node, so it must not run once the update above has destroyed that node.
    tween::after(node, 0, [&] { calls += "orphan "; });
    run(2);
    EXPECT_EQ(calls, "started ");

    // An old handle does not reach whatever took over its place.
    std::vector<Tween> later;
    for (int i = 0; i < 200; ++i) later.push_back(tween::after(1, [] {}));
    victim.kill();
    EXPECT_TRUE(std::ranges::all_of(later, &Tween::isActive));
}

}  // namespace
