#include "engine/io/input.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "gameplay/hop/ball.h"
#include "gameplay/hop/game_controller_hop.h"
#include "gameplay/hop/platform_hop.h"
#include "gameplay/hop/spawner.h"
#include "support/bot.h"

namespace {

bool isDragging = false;

// A ball that is coming down may be a little past the middle of the platform that it is bound for.
const Node* platformAhead(const GameControllerHop& run) {
    const float from = run.ball->node().position().z + (run.ball->rb->velocity.y > 0 ? 0.1f : -1);
    const Node* nearest = nullptr;
    for (const PlatformHop* block : run.spawner->blockList) {
        const float z = block->node().position().z;
        if (z > from && (!nearest || z < nearest->position().z)) nearest = &block->node();
    }
    return nearest;
}

}  // namespace

void playHop(const GameControllerHop& run) {
    const input::Pointer& finger = input::pointer();
    if (!run.isPlaying()) return liftHopFinger();
    if (finger.wentUp) {
        isDragging = false;  // the next frame is left to whoever wants the pointer
    } else if (!finger.isDown) {
        input::reportPress(screen::size() * Vec2(0.5f, 0.25f));
        isDragging = true;
    } else if (const Node* platform = platformAhead(run); platform && isDragging) {
        const float pixels = (platform->position().x - run.destination) / GameControllerHop::fingerSpeed();
        input::reportMove(finger.position + Vec2(pixels, 0));
    }
}

void liftHopFinger() {
    if (std::exchange(isDragging, false)) input::reportRelease(input::pointer().position);
}
