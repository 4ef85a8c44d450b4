// The skeletons of the platform templates: layers, colliders and the perfect point. A world adds its pictures.
#pragma once

#include "engine/render/picture.h"
#include "engine/scene/math.h"

class BoxCollider;
class FloatingPlatform;
class Node;
class PerfectPoint;
class RushPlatform;
class SpriteRenderer;
class ZigZagPlatform;

/// White pictures, sliced so that they stretch along their height. The fill and the outline are drawn as wide as the
/// platform, the glow `FloatingPlatform::GLOW_SIZE_OFFSET` wider.
struct PlatformPictures {
    Picture fill;
    Picture outline;
    Picture glow;
    float pixelsPerUnit = 100;
};

/// A sprite that lies on the ground with its top pointing forward, on a new node.
SpriteRenderer& addGroundSprite(Node& parent, std::string name, Picture picture, int sortingOrder);

/// A tagged box whose top is at the parent's height, one unit long until its platform is laid.
BoxCollider& addPlatformCollider(Node& parent, float width);

/// A dot in a ring, with a pulse while it is the next one.
PerfectPoint& buildPerfectPoint(Node& parent, Color tint = Color::white());

/// These build under the node of a platform that was just added, and wire all of its fields:
///     auto& platform = parent.addChild("Platform").add<Theme1FloatingPlatform>();
///     wireFloatingPlatform(platform, pictures);
void wireFloatingPlatform(FloatingPlatform& platform, const PlatformPictures& pictures, Color point = Color::white());
void wireZigZagPlatform(ZigZagPlatform& platform, const PlatformPictures& pictures, Color point = Color::white());
/// Returns the node, with its trigger, under which the obstacle's model goes: 0.4 units wide, standing on y = 0.
Node& wireRushPlatform(RushPlatform& platform, Picture road, float roadWidth, Color point = Color::white());
