// Arithmetic for stored and remote numbers, which may be anything.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// The sum, held at the type's limits.
template <std::signed_integral T>
constexpr T saturatingAdd(T value, std::type_identity_t<T> amount) {
    using Limits = std::numeric_limits<T>;
    if (amount > 0 && value > Limits::max() - amount) return Limits::max();
    if (amount < 0 && value < Limits::min() - amount) return Limits::min();
    return value + amount;
}
