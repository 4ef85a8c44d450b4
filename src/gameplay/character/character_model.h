// The bodies of the planets and spaceships, for any mode and at any size.
#pragma once

#include "engine/scene/math.h"

class Node;
struct PlanetInfo;

/// Over the track and the trail, under the bursts.
inline constexpr int CHARACTER_ORDER = 55;

enum class CharacterForm { Globe, Rock, Ship };
enum class TrailKind { Ribbons, Dust, Flames, Jets };

struct CharacterLook {
    CharacterForm form = CharacterForm::Globe;
    int number = 1;  // of its surface, or of its ship
    TrailKind trail = TrailKind::Ribbons;
    Color color;  // of its glow and its effects
    Color accent;
};

CharacterLook lookOf(const PlanetInfo& planet);

/// On a new node, centred on it and heading along +z. A ship is about 3.6 radii wide. The parent may spin a planet.
Node& buildCharacterModel(Node& parent, const CharacterLook& look, float radius);
