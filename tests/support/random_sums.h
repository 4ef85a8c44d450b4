// The player's sums changed at random, as the driver's `change` names them, with the totals they should come to.
#pragma once

#include <array>
#include <random>
#include <tuple>

class RandomSums {
public:
    struct Change {
        const char* name;  // "gems", "keptGems", "boxes" or "xp"; null where none of them changed
        int by;
        int amount;  // drawn from 1 to 20, whether a sum took it or not
    };

    explicit RandomSums(std::mt19937::result_type seed) : random_(seed) {}

    // From 0 to count - 1, of the same draws as the changes.
    int upTo(int count) { return static_cast<int>(random_() % count); }

    // By 1 to 20, down a third of the time but for xp, of one of the sums picked among `kinds`: a kind past the four
    // changes none of them.
    Change next(int kinds = 4) {
        const int amount = 1 + upTo(20);
        const int signedAmount = upTo(3) == 0 ? -amount : amount;
        const std::array<std::tuple<const char*, int*, int>, 4> sums{{{"gems", &gems, signedAmount},
                                                                      {"keptGems", &gems, signedAmount},
                                                                      {"boxes", &boxes, signedAmount},
                                                                      {"xp", &xp, amount}}};
        const auto kind = static_cast<std::size_t>(upTo(kinds));
        if (kind >= sums.size()) return {nullptr, 0, amount};
        const auto& [name, sum, by] = sums[kind];
        *sum += by;
        return {name, by, amount};
    }

    int gems = 0;
    int xp = 0;
    int boxes = 1;

private:
    std::mt19937 random_;
};
