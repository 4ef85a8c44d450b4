// A prize that a magic box may hold.
#pragma once

#include <string>
#include <vector>

#include "engine/io/translation.h"

struct MagicBoxReward {
    enum class Type { GEM, PLANET, ROAD };

    /// Three amounts of gems, and the first two planets and roads that the player has still to get.
    static std::vector<MagicBoxReward> candidates();

    void grant() const;

    Type type = Type::GEM;
    int number = 0;  // gems, or the id in its catalogue
    Text name;
    std::string previewFile;
};
