// What the kinds of rolling mode share: the drawn directions, footing, death and the places of pick-ups and the gate
// on a straight track.
#include "gameplay/rolling/rolling_mode.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/rng.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/track/completion_gate.h"
#include "gameplay/track/virtual_platform.h"

bool isGrounded(const RollingPlayer& player) {
    return physics::raycastDown(player.groupRolling->position(), 1, VirtualPlatform::TAG).has_value();
}

std::unique_ptr<RollingMode> RollingMode::make(GameMode mode, Parts parts) {
    if (mode == GameMode::PlanetRush) return makeRushMode(parts);
    if (mode == GameMode::ZigZag) return makeZigZagMode(parts);
    // Every mode other than PlanetRush and ZigZag becomes the floating kind; only LeftOrRight and
    // Heroic pass true for `playerChoosesSide`.
    return makeFloatingMode(parts, mode == GameMode::LeftOrRight || mode == GameMode::Heroic);
}

float RollingMode::startZ(const VirtualPlatform& platform) {
    // The node sits at the platform's middle: at z 10 with a length of 4, the platform starts at
    // 8.
    return platform.node().position().z - platform.length / 2;
}

int RollingMode::drawDirection() {
    // 0 means that nothing is drawn yet, so `flipsDirection` is first asked on the second draw;
    // where it says no, the last direction is repeated.
    if (lastDirection_ == 0) {
        lastDirection_ = rng::sign();
    } else if (flipsDirection()) {
        lastDirection_ = -lastDirection_;
    }
    return lastDirection_;
}

Vec3 RollingMode::pickUpPosition(const VirtualPlatform& platform) const {
    const Vec3 middle = platform.node().position();
    // The height is 0 whatever the platform's own, which may still change as it flies in or sinks.
    return {middle.x, 0, middle.z};
}

Vec3 RollingMode::lastStarPosition(const VirtualPlatform& wrap, int /*lastDirection*/) const {
    return {wrap.node().position().x, 0, startZ(wrap) + LAST_STAR_DISTANCE};
}

void RollingMode::placeGate(CompletionGate& gate, const VirtualPlatform& wrap, float distance) const {
    const float z = startZ(wrap) + parts_.metrics.tailExtension + distance;
    gate.node().setPosition({wrap.node().position().x, gate.node().position().y, z});
}

RollingMode::Footing RollingMode::footing() const {
    // The ray is cast only for a character whose status is Moving; in any other status the footing
    // holds even with nothing beneath.
    const bool falls = parts_.player.playerStatus == PlayerStatus::Moving && !isGrounded(parts_.player);
    return falls ? Footing::Lost : Footing::Holds;
}

void RollingMode::die(std::function<void()> onComplete) {
    parts_.player.die(std::move(onComplete));
}
