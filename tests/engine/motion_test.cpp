#include "engine/scene/motion.h"
#include "engine/loop.h"
#include "engine/scene/frame.h"
#include "engine/tween/tween.h"
#include "support/stage.h"

namespace {

using Motion = Stage;

struct InFrame : Component {
    std::function<void()> once;
    void update() override {
        if (once) std::exchange(once, {})();
    }
};

// Where a node is shown by a display of `hz` refreshes a second, at each of `refreshes` refreshes, with frames run as
// they fall due, as the window's loop runs them.
std::vector<float> shownAt(const Node& node, double hz, int refreshes) {
    std::vector<float> shown;
    double clock = frame::moment();
    for (int refresh = 0; refresh < refreshes; ++refresh) {
        clock += 1 / hz;
        while (frame::moment() < clock) Stage::runFrames();
        const motion::Between between(loop::shareAt(clock));
        shown.push_back(node.position().x);
    }
    return shown;
}

}  // namespace

// Whatever the display's rate, every refresh shows a steady move a step further on, by the same step.
TEST_F(Motion, EveryRefreshShowsAnEvenMoveAtAnyRate) {
    Node& parent = root().addChild("Parent");
    Node& child = parent.addChild("Child");
    tween::moveLocalX(parent, 600, 10).ease(Ease::Linear);
    runFrames(2);
    for (const double hz : {59.94, 75.0, 144.0, 165.0}) {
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
