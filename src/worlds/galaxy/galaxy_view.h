// What the two galaxies are both made of.
#pragma once

#include <optional>
#include <span>

#include "worlds/galaxy/galaxy_directors.h"
#include "worlds/scenery/scenery_view.h"

/// A pack's own pictures are in the folder `name` of its galaxy: sky, planet and wave.
struct GalaxyPack {
    const char* name;
    PlatformColor platform;
    Color light;  // of its stars and beat decorations
    Color gate;
    Vec2 planetPosition;  // on the right: the progress bar has the left
    float planetWidth;
    Vec2 moonPosition;
};

struct GalaxyLook {
    std::string folder;
    std::span<const GalaxyPack> packs;
    Color perfectPoint;
    std::optional<Color> ghost;  // of a landed-on platform in the invisible modes, in place of its glow
    Color distant;               // dims the planet and the moon
    Color dust;
    Color otherDust;
    std::vector<std::string> dustPictures;
    /// Adds to a landscape that has its sky, planet and moon.
    std::function<void(ThemeLandscapeDecorating&, const GalaxyPack&)> decorate;
    std::function<CompletionGate&(Node& parent, Color color)> buildGate;
};

void wireGalaxy(Theme1Director& director, Camera& camera, const GalaxyLook& look);

/// The `index`th of a series of places that cover the area evenly without forming a pattern.
Vec2 scatteredPlace(int index, Rect area);
