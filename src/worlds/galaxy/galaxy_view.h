// What the two galaxies are both made of.
#pragma once

#include <span>

#include "worlds/galaxy/galaxy_directors.h"
#include "worlds/scenery/scenery_view.h"

/// A pack's own pictures are in the folder `name` of its galaxy: sky, planet, wave and tile.
struct GalaxyPack {
    const char* name;
    PlatformColor platform;
    Color light;  // of its stars and beat decorations
    Color gate;
    Vec2 planetPosition;
    float planetWidth;
    Vec2 moonPosition;
};

struct GalaxyLook {
    std::string folder;
    std::span<const GalaxyPack> packs;
    Color perfectPoint;
    Color dust;
    Color otherDust;
    std::vector<std::string> dustPictures;
    /// Adds to a landscape that has its sky, planet and moon.
    std::function<void(ThemeLandscapeDecorating&, const GalaxyPack&)> decorate;
    std::function<CompletionGate&(Node& parent, Color color)> buildGate;
};

inline constexpr int PLANET_ORDER = 6;

void wireGalaxy(Theme1Director& director, Camera& camera, const GalaxyLook& look);

/// The `index`th of a series of places that cover the area evenly without forming a pattern.
Vec2 scatteredPlace(int index, Rect area);
