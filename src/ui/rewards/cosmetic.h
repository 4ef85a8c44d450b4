// How a theme, a planet or a road is presented to the player.
#pragma once

#include <string>

#include "engine/io/translation.h"

struct PlanetInfo;
struct RoadInfo;
struct ThemeInfo;

struct Cosmetic {
    static Cosmetic of(const ThemeInfo& theme);
    static Cosmetic of(const PlanetInfo& planet);
    static Cosmetic of(const RoadInfo& road);

    Text name;         // roads have none
    Text description;  // themes only
    std::string picture;
};
