#include "engine/scene/motion.h"
#include "engine/loop.h"
#include "engine/render/environment.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "support/stage.h"

namespace {

using Motion = Stage;

struct InFrame : Component {
    std::function<void()> once;
    void update() override {
        if (once) std::exchange(once, {})();
    }
};

constexpr double RATES[] = {59.94, 75, 144, 165};

// What `read` gives at each of `refreshes` refreshes of a display of `hz` refreshes a second, with frames run as they
// fall due, as the window's loop runs them.
std::vector<float> shownAt(const std::function<float()>& read, double hz, int refreshes) {
    std::vector<float> shown;
    double clock = frame::moment();
    for (int refresh = 0; refresh < refreshes; ++refresh) {
        clock += 1 / hz;
        while (frame::moment() < clock) Stage::runFrames();
        const motion::Between between(loop::shareAt(clock));
        shown.push_back(read());
    }
    return shown;
}

std::vector<float> shownAt(const Node& node, double hz, int refreshes) {
    return shownAt([&node] { return node.position().x; }, hz, refreshes);
}

}  // namespace

// Whatever the display's rate, every refresh shows a steady move a step further on, by the same step.
TEST_F(Motion, EveryRefreshShowsAnEvenMoveAtAnyRate) {
    Node& parent = root().addChild("Parent");
    Node& child = parent.addChild("Child");
    tween::moveLocalX(parent, 600, 10).ease(Ease::Linear);
    runFrames(2);
    for (const double hz : RATES) {
        SCOPED_TRACE(hz);
        const std::vector<float> shown = shownAt(child, hz, 200);
        for (size_t i = 1; i < shown.size(); ++i) EXPECT_NEAR(shown[i] - shown[i - 1], 60 / hz, 1e-3) << i;
    }
}

// A node that comes, is switched on or moves to another parent in the latest frame stands where it now is, and
// drawing between frames leaves every pose as the frame left it.
TEST_F(Motion, ACutIsShownAtOnceAndDrawingLeavesThePosesAsTheyWere) {
    Node& moving = root().addChild("Moving");
    Node& hidden = root().addChild("Hidden").setActive(false);
    Node& other = root().addChild("Other");
    auto& inFrame = root().addChild("InFrame").add<InFrame>();
    runFrames();
    Node* made = nullptr;
    inFrame.once = [&] {
        moving.setLocalX(10);
        hidden.setLocalX(10).setActive(true);
        made = &root().addChild("Made");
        made->setLocalX(10);
        other.setLocalX(10);
        other.setParent(moving);
    };
    runFrames();
    {
        const motion::Between between(0.25f);
        EXPECT_FLOAT_EQ(moving.position().x, 2.5f);
        EXPECT_FLOAT_EQ(hidden.position().x, 10);
        EXPECT_FLOAT_EQ(made->position().x, 10);
        EXPECT_FLOAT_EQ(other.position().x, 12.5f);  // its own place is a cut, its parent's a move
    }
    EXPECT_FLOAT_EQ(moving.position().x, 10);
    EXPECT_FLOAT_EQ(other.position().x, 20);
}

// Alpha, colour, scale and the bend of the world move at every refresh like poses, whatever the display's rate; the
// rules still step 1/60 s at a time.
TEST_F(Motion, FadesAndTintsAreShownAtEachRefreshsMoment) {
    Node& node = root().addChild("Faded");
    auto& sprite = node.add<SpriteRenderer>();
    auto& group = node.add<CanvasGroup>();
    auto& bend = node.add<WorldBend>();
    const struct {
        const char* what;
        std::function<float()> shown;
    } kinds[] = {
        {"alpha", [&] { return sprite.alpha(); }},
        {"colour", [&] { return sprite.color().g; }},
        {"group", [&] { return group.alpha(); }},
        {"scale", [&] { return node.scale().x; }},
        {"bend", [&] { return float(bend.leftRightSize); }},
    };
    for (const double hz : RATES) {
        SCOPED_TRACE(hz);
        constexpr float SECONDS = 10;
        sprite.setColor(Color::white());
        group.setAlpha(1);
        node.setScale(1);
        bend.leftRightSize = 1;
        tween::fade(sprite, 0, SECONDS).ease(Ease::Linear);
        tween::color(sprite, {1, 0, 1, 0}, SECONDS).ease(Ease::Linear);
        tween::fade(group, 0, SECONDS).ease(Ease::Linear);
        tween::scale(node, 0, SECONDS).ease(Ease::Linear);
        tween::value(node, 1, 0, SECONDS, [&bend](float size) { bend.leftRightSize = size; }).ease(Ease::Linear);
        runFrames(2);
        for (const auto& kind : kinds) {
            SCOPED_TRACE(kind.what);
            const std::vector<float> shown = shownAt(kind.shown, hz, 100);
            for (size_t i = 1; i < shown.size(); ++i) {
                EXPECT_NEAR(shown[i - 1] - shown[i], 1 / (SECONDS * hz), 1e-4) << i;
            }
        }
        tween::killAll();
        EXPECT_LT(sprite.alpha(), 1);  // drawing left the rules' values
        EXPECT_NEAR(sprite.alpha(), group.alpha(), 1e-2);
    }
}

// A leap is shown at once at every refresh before the next frame, where a move would be drawn part of the way: a node
// cut after its move, a colour set in the frame that switched its node on (a pooled one coming back), and a value cut
// after its change.
TEST_F(Motion, LeapsAreShownAtOnceAtEveryRate) {
    Node& leaping = root().addChild("Leaping");
    Node& rider = leaping.addChild("Rider");
    Node& pooled = root().addChild("Pooled");
    auto& sprite = pooled.add<SpriteRenderer>();
    auto& bend = root().add<WorldBend>();
    auto& inFrame = root().addChild("InFrame").add<InFrame>();
    for (const double hz : RATES) {
        SCOPED_TRACE(hz);
        runFrames();
        pooled.setActive(false);
        runFrames();
        inFrame.once = [&] {
            leaping.setLocalX(leaping.localPosition().x + 100).cutMotion();
            sprite.setColor(Color::black());
            pooled.setActive(true);
            bend.upDownSize = bend.upDownSize.value() + 100;
            bend.cut();
        };
        runFrames();
        const auto shownNow = [&] { return std::vector<float>{rider.position().x, sprite.color().r, bend.upDownSize}; };
        const std::vector<float> after = shownNow();
        double clock = frame::moment() - frame::STEP;
        for (clock += 1 / hz; clock < frame::moment(); clock += 1 / hz) {
            const motion::Between between(loop::shareAt(clock));
            EXPECT_EQ(shownNow(), after);
        }
        sprite.setColor(Color::white());
    }
}
