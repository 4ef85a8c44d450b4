#include "gameplay/hop/grid_moving.h"

#include "engine/loop.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/motion.h"
#include "support/stage.h"

namespace {

using HopFloor = Stage;

// The floor beneath a hop track scrolls at every refresh of a 144 Hz display, as the tiles and the ball do, and
// keeps going forward where its texture wraps.
TEST_F(HopFloor, ScrollsAtEveryRefresh) {
    Node& node = root().addChild("Grid");
    auto& renderer = node.add<MeshRenderer>(Mesh::plane({10, 10}, 1, 1));
    auto& grid = node.add<GridMoving>();
    grid.material = &renderer.material();
    grid.speed = {0, 1.5f};  // wraps every 40 frames
    runFrames(2);

    constexpr double HZ = 144;
    double clock = frame::moment();
    float before = renderer.material().offset.shown().repeats.y;
    for (int refresh = 0; refresh < 300; ++refresh) {
        clock += 1 / HZ;
        while (frame::moment() < clock) runFrames();
        const motion::Between between(loop::shareAt(clock));
        const float shown = renderer.material().offset.shown().repeats.y;
        const float step = shown - before - std::round(shown - before);
        EXPECT_NEAR(step, 1.5 / HZ, 0.002) << "refresh " << refresh;
        before = shown;
    }
}

}  // namespace
