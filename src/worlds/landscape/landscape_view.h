// What the two landscapes are both made of: grey pictures, one behind another, that each pack tints in its own way.
#pragma once

#include <span>

#include "worlds/landscape/landscape_directors.h"

// Places and widths are in the pixels of a landscape, from its middle.

/// One step into the land.
struct LandscapeBand {
    const char* picture;
    Vec2 position;
    float width;
    float nearness;  // from 0 at the horizon to 1
    bool isMirrored = false;
};

struct LandscapePack {
    const char* name;  // the folder of its sky, its landmark and the landmark's lights
    PlatformColor platform;
    Color far;    // of the land at the horizon
    Color near;   // and of the nearest
    Color light;  // of the moon or the sun
    Color fog;
    Color spark;  // of the fireflies, the lights and the gate
    float stars;  // how bright they are
    Vec2 orbPosition;
    float orbWidth;
    Vec2 landmarkPosition;
};

struct LandscapeLook {
    std::string folder;  // of its orb, bands, ornaments and gate
    std::span<const LandscapePack> packs;
    std::span<const LandscapeBand> bands;  // from far to near
    float landmarkNearness;
};

void wireLandscape(LandscapeDirector& director, Camera& camera, const LandscapeLook& look);

constexpr PlatformColor inlaid(uint32_t fill, uint32_t frame) {
    return {Color::hex(fill), Color::hex(frame), Color::hex(frame, 0.45f)};
}
