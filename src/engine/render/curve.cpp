/*
 * Finds the value of a curve or gradient at a time by blending the two keys around it. Both share
 * one search and differ only in how they blend; without keys they answer before the search, which
 * needs at least one.
 */
#include "engine/render/curve.h"

#include <algorithm>

namespace {

// Hands `blend` the keys on either side of `time` and the share of the way between them.
template <class Key, class Blend>
auto evaluate(const std::vector<Key>& keys, float time, Blend blend) {
    // The first key later than `time`, so the division below is never by zero. Of two keys at the
    // same time, the later one holds from that moment on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return blend(keys.front(), keys.front(), 0.0f);
    if (next == keys.end()) return blend(keys.back(), keys.back(), 0.0f);
    const Key& previous = next[-1];
    return blend(previous, *next, (time - previous.time) / (next->time - previous.time));
}

}  // namespace

Curve Curve::smooth(std::initializer_list<Key> keys) {
    Curve curve(keys);
    curve.smooth_ = true;
    return curve;
}

float Curve::operator()(float time) const {
    if (keys_.empty()) return 1;
    return evaluate(keys_, time, [this](const Key& from, const Key& to, float share) {
        return glm::mix(from.value, to.value, smooth_ ? glm::smoothstep(0.0f, 1.0f, share) : share);
    });
}

Gradient Gradient::fadeInOut(float share) {
    // White even where unseen, so that only the alpha changes on the way. A share above 0.5 would
    // put the keys out of order.
    const Color unseen = Color::white().withAlpha(0);
    return {{0, unseen}, {share, Color::white()}, {1 - share, Color::white()}, {1, unseen}};
}

Color Gradient::operator()(float time) const {
    if (keys_.empty()) return Color::white();
    return evaluate(keys_, time,
                    [](const Key& from, const Key& to, float share) { return mix(from.color, to.color, share); });
}
