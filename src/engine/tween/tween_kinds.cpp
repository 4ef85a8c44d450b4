/*
 * Builds the ready-made tweens by filling in a state from `TweenState::make`, with values carried
 * as up to four numbers in a `Vec4`. Node tweens go through `ofVector` or `ofAxis`, a jump or a
 * shake adds a `detour`, and `between` takes a given start instead of a getter. The closures hold
 * nodes by reference, which relies on the node being the tween's target: once the target is over,
 * the tween is no longer advanced.
 */
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/rng.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"

namespace tween {
namespace {

using Getter = Vec3 (Node::*)() const;
using Setter = Node& (Node::*)(Vec3);

// The accessors are template arguments so that each closure is one pointer, which needs no allocation.
template <Getter get, Setter set>
TweenState& ofVector(Node& node, Vec3 to, float seconds) {
    // Returned as the state itself, so that callers can set what a handle does not offer, such as
    // `detour`.
    TweenState& tween = TweenState::make(&node, seconds);
    tween.get = [&node] { return Vec4((node.*get)(), 0); };
    tween.set = [&node](Vec4 value) { (node.*set)(value); };
    tween.end = Vec4(to, 0);
    return tween;
}

template <Getter get, Setter set>
Tween ofAxis(Node& node, int axis, float to, float seconds) {
    const auto read = [&node, axis] { return Vec4((node.*get)()[axis], 0, 0, 0); };
    // Writes back the whole vector as it is now with one axis changed, so tweens on different axes
    // of a node can run together.
    const auto write = [&node, axis](Vec4 value) {
        Vec3 whole = (node.*get)();
        whole[axis] = value.x;
        (node.*set)(whole);
    };
    return property(node, read, write, {to, 0, 0, 0}, seconds);
}

constexpr auto ofPosition = ofVector<&Node::position, &Node::setPosition>;
constexpr auto ofLocalPosition = ofVector<&Node::localPosition, &Node::setLocalPosition>;
constexpr auto ofLocalAngles = ofVector<&Node::localAngles, &Node::setLocalAngles>;
constexpr auto ofPositionAxis = ofAxis<&Node::position, &Node::setPosition>;
constexpr auto ofLocalPositionAxis = ofAxis<&Node::localPosition, &Node::setLocalPosition>;
constexpr auto ofScaleAxis = ofAxis<&Node::scale, &Node::setScale>;

Tween withArcs(TweenState& tween, float height, int jumps) {
    tween.ease = Ease::Linear;
    // Each arc is 0 at both ends and `height` in the middle. With height 30 and 2 jumps, progress
    // 0.25 gives `along` 0.5 and 4 * 30 * 0.5 * 0.5 = 30; at progress 1 the fraction is 0, so the
    // node lands on the end value.
    tween.detour = [height, jumps](float progress) {
        const float along = glm::fract(progress * float(jumps));
        return Vec4(0, 4 * height * along * (1 - along), 0, 0);
    };
    return tween.handle();
}

Tween turningShortest(TweenState& tween) {
    // Only a flag, as the turn depends on the starting angles, which `begin` reads.
    tween.turnsShortest = true;
    return tween.handle();
}

// Without a getter, `begin` keeps the given start and `from` has no effect.
Tween between(const Tracked& owner, Vec4 from, Vec4 to, float seconds, std::function<void(Vec4)> set) {
    TweenState& tween = TweenState::make(&owner, seconds);
    tween.start = from;
    tween.end = to;
    tween.set = std::move(set);
    return tween.handle();
}

}  // namespace

Tween property(const Tracked& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
               float seconds) {
    TweenState& tween = TweenState::make(&target, seconds);
    tween.get = std::move(get);
    tween.set = std::move(set);
    tween.end = to;
    return tween.handle();
}

Tween move(Node& node, Vec3 to, float seconds) {
    return ofPosition(node, to, seconds).handle();
}

Tween moveX(Node& node, float to, float seconds) {
    return ofPositionAxis(node, 0, to, seconds);
}

Tween moveY(Node& node, float to, float seconds) {
    return ofPositionAxis(node, 1, to, seconds);
}

Tween moveZ(Node& node, float to, float seconds) {
    return ofPositionAxis(node, 2, to, seconds);
}

Tween moveLocal(Node& node, Vec3 to, float seconds) {
    return ofLocalPosition(node, to, seconds).handle();
}

Tween moveLocalX(Node& node, float to, float seconds) {
    return ofLocalPositionAxis(node, 0, to, seconds);
}

Tween moveLocalY(Node& node, float to, float seconds) {
    return ofLocalPositionAxis(node, 1, to, seconds);
}

Tween moveLocalZ(Node& node, float to, float seconds) {
    return ofLocalPositionAxis(node, 2, to, seconds);
}

Tween jumpLocal(Node& node, Vec3 to, float height, int jumps, float seconds) {
    return withArcs(ofLocalPosition(node, to, seconds), height, jumps);
}

Tween shake(Node& node, float seconds, float strength, int vibrato) {
    constexpr float JOLT_TURN = 2.4f;  // radians; successive jolts point well apart and never repeat
    TweenState& tween = ofLocalPosition(node, Vec3(0), seconds);
    // The end equals the start once `relative` has added it to 0, so the jolts are the entire
    // motion, and they fade to nothing at progress 1. Half a second at `vibrato` 20 makes 10
    // jolts, which turn the angle by 24 radians.
    tween.detour = [strength, jolts = seconds * float(vibrato), phase = rng::range(0.0f, 6.28f)](float progress) {
        const float angle = phase + progress * jolts * JOLT_TURN;
        return Vec4(std::cos(angle), std::sin(angle * 1.3f), 0, 0) * strength * (1 - progress);
    };
    return tween.handle().relative().ease(Ease::Linear);
}

Tween rotateLocal(Node& node, Vec3 degrees, float seconds) {
    return turningShortest(ofLocalAngles(node, degrees, seconds));
}

Tween scale(Node& node, Vec3 to, float seconds) {
    return ofVector<&Node::scale, &Node::setScale>(node, to, seconds).handle();
}

Tween scale(Node& node, float to, float seconds) {
    return scale(node, Vec3(to), seconds);
}

Tween scaleY(Node& node, float to, float seconds) {
    return ofScaleAxis(node, 1, to, seconds);
}

Tween value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return between(owner, {from, 0, 0, 0}, {to, 0, 0, 0}, seconds,
                   [apply = std::move(apply)](Vec4 value) { apply(value.x); });
}

Tween value(const Tracked& owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return between(owner, from.vector(), to.vector(), seconds,
                   [apply = std::move(apply)](Vec4 value) { apply(Color::fromVector(value)); });
}

// There is nothing to set, so the duration is the wait and `onComplete` the call. A `delay` adds
// to it: 1 second delayed by 0.5 comes after 1.5.
Tween after(const Tracked& owner, float seconds, std::function<void()> call) {
    return TweenState::make(&owner, seconds).handle().onComplete(std::move(call));
}

// With no target, it stays until it has run or is killed by its handle, its id or `killAll`.
Tween after(float seconds, std::function<void()> call) {
    return TweenState::make(nullptr, seconds).handle().onComplete(std::move(call));
}

}  // namespace tween
