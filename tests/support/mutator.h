// Damaged copies of a valid input, for tests that a reader either refuses them or makes sense of them.
// One seed gives one copy, so a failing case can be replayed from the seed alone.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "engine/io/json.h"

class Mutator {
public:
    // How many copies of each kind a test tries: ZUMBREL_MUTATIONS, or a few hundred.
    static int count();

    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    // One to three damages: bits flipped, a cut, bytes inserted or dropped, a chunk copied elsewhere, UTF-8 garbage.
    std::string bytes(std::string_view original);
    // One to three damages of a JSON value: a value swapped for one of another type, an extreme number, a key
    // dropped or added, two values swapped, a text made of garbage. The text is sometimes damaged after.
    std::string json(std::string_view original);
    json::Value value(const json::Value& original);

    // An integer or a real that readers tend to trip on.
    std::int64_t extremeInteger();
    double extremeReal();
    std::string garbageText();

    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

private:
    void damageBytes(std::string& bytes);
    json::Value someValue(const json::Value& like);
    json::Value damagedNode(const json::Value& node, const json::Value& root);

    std::mt19937 random_;
};
