// Values that change over time: `tween::fade(sprite, 0, 0.4f).delay(0.2f).ease(Ease::Linear);`
//
// A tween dies with its target, and goes on while the target is merely inactive. It reads its starting value when its
// delay is over. One made before a frame's tween step takes its first step in that frame. A callback may kill or start
// any tween. For a sequence, chain `onComplete` or write a routine.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

class Node;
struct TweenState;

/// A name shared by tweens that are killed, paused or played together.
class TweenId {
public:
    constexpr TweenId() = default;
    constexpr TweenId(int number) : key_(uint64_t(uint32_t(number)) << 1 | 1) {}
    constexpr TweenId(const char* name) : TweenId(std::string_view(name)) {}
    constexpr TweenId(std::string_view name) {
        for (const char letter : name) key_ = (key_ * 1099511628211u + uint8_t(letter)) * 31;
        key_ = key_ << 2 | 2;
    }

    bool operator==(const TweenId&) const = default;

private:
    uint64_t key_ = 0;
};

enum class Loop { Restart, Yoyo, Incremental };
/// Whether a killed tween first jumps to its end and calls its `onComplete`.
enum class Complete { No, Yes };

/// A handle to a tween. Once the tween has ended, every call on it does nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    /// Out-quad unless set.
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// As if it had begun that many seconds ago, for what answers a moment between frames; below 0, a delay.
    Tween begunAgo(float seconds) const;
    /// Plays `count` times in all. With `Loop::Yoyo`, there and back counts as two.
    Tween loops(int count, Loop loop = Loop::Restart) const;
    Tween id(TweenId id) const;
    /// The duration is read as units a second.
    Tween speedBased() const;
    /// Ignores the time scale.
    Tween unscaled() const;
    /// The end value is added to the starting value.
    Tween relative() const;
    /// Jumps to the given value now and runs from it to the present one.
    Tween from() const;
    Tween onUpdate(std::function<void()> callback) const;
    Tween onComplete(std::function<void()> callback) const;

    /// Whether it has neither ended nor been killed; it may be paused.
    bool isActive() const;
    void kill(Complete complete = Complete::No) const;
    void pause() const;
    void play() const;

private:
    friend struct TweenState;

    TweenState* state() const;

    TweenState* state_ = nullptr;
    uint64_t serial_ = 0;
};

namespace tween {

/// The general form: takes up to four numbers from what `get` gives to `to`.
Tween property(const Tracked& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);

Tween move(Node& node, Vec3 to, float seconds);
Tween moveX(Node& node, float to, float seconds);
Tween moveY(Node& node, float to, float seconds);
Tween moveZ(Node& node, float to, float seconds);
Tween moveLocal(Node& node, Vec3 to, float seconds);
Tween moveLocalX(Node& node, float to, float seconds);
Tween moveLocalY(Node& node, float to, float seconds);
Tween moveLocalZ(Node& node, float to, float seconds);
/// A straight, even move with `jumps` parabolas of that height on top.
Tween jumpLocal(Node& node, Vec3 to, float height, int jumps, float seconds);
/// Shakes the local position, `vibrato` times a second, dying down to where it began.
Tween shake(Node& node, float seconds, float strength, int vibrato);

/// Each angle turns the shorter way.
Tween rotateLocal(Node& node, Vec3 degrees, float seconds);

Tween scale(Node& node, Vec3 to, float seconds);
Tween scale(Node& node, float to, float seconds);
Tween scaleY(Node& node, float to, float seconds);

/// For anything with `color()` and `setColor`.
template <std::derived_from<Tracked> Tinted>
Tween color(Tinted& target, Color to, float seconds) {
    return property(
        target, [&target] { return target.color().vector(); },
        [&target](Vec4 value) { target.setColor(Color::fromVector(value)); }, to.vector(), seconds);
}

/// For anything with `alpha()` and `setAlpha`, or with a colour.
template <std::derived_from<Tracked> Faded>
Tween fade(Faded& target, float to, float seconds) {
    if constexpr (requires { target.setAlpha(target.alpha()); }) {
        return property(
            target, [&target] { return Vec4(target.alpha(), 0, 0, 0); },
            [&target](Vec4 value) { target.setAlpha(value.x); }, {to, 0, 0, 0}, seconds);
    } else {
        return property(
            target, [&target] { return Vec4(target.color().a, 0, 0, 0); },
            [&target](Vec4 value) { target.setColor(target.color().withAlpha(value.x)); }, {to, 0, 0, 0}, seconds);
    }
}

template <class Tinted>
Tween color(Tinted* target, Color to, float seconds) {
    return color(*target, to, seconds);
}

template <class Faded>
Tween fade(Faded* target, float to, float seconds) {
    return fade(*target, to, seconds);
}

/// Hands each value on the way to `apply`.
Tween value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween value(const Tracked& owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

/// A delayed call, in game time unless made `unscaled`. With 0 seconds it comes at the next tween step.
Tween after(const Tracked& owner, float seconds, std::function<void()> call);
/// One that outlives scenes. It must capture nothing that can go meanwhile.
Tween after(float seconds, std::function<void()> call);

/// A node and each of its components are different targets.
void kill(const Tracked& target, Complete complete = Complete::No);
void kill(TweenId id, Complete complete = Complete::No);
void killAll();
void pause(const Tracked& target);
void pause(TweenId id);
/// Tweens made afterwards run.
void pauseAll();
void play(const Tracked& target);
void play(TweenId id);
void playAll();
bool isTweening(const Tracked& target);

/// Makes room for that many at once, so that play allocates none.
void reserve(size_t count);
/// The loop's to call.
void step();

}  // namespace tween
