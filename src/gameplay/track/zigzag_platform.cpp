/*
 * Builds one leg of the zigzag path from its own stretchable sprites and from bridges and tails
 * borrowed from the factory. `setData` turns the leg to its lane's heading and stores the turns
 * that `shapeZigZagLeg` then reads, so it comes first. Shaping attaches the end pieces, stretches
 * the sprites between them and fits the collider over the whole.
 */
#include "gameplay/track/zigzag_platform.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gameplay/track/platform_factory.h"

void ZigZagSprites::paint(const PlatformColor& color) const {
    fill->setColor(color.fill);
    outline->setColor(color.outline);
    if (glow) glow->setColor(color.glow);
}

void ZigZagSprites::paint(const PlatformColor& color, float time) const {
    tween::color(fill, color.fill, time).ease(Ease::Linear);
    tween::color(outline, color.outline, time).ease(Ease::Linear);
    if (glow) tween::color(glow, color.glow, time).ease(Ease::Linear);
}

ZigZagBridge& ZigZagPlatform::getAvailableZigZagBridge() const {
    return bridgeFactory->getAvailableZigZagBridge();
}

ZigZagBridge& ZigZagPlatform::getAvailableZigZagTail() const {
    return bridgeFactory->getAvailableZigZagTail();
}

VirtualPlatform& ZigZagPlatform::setData(const PlatformData& data) {
    translationLayer->setLocalAngles({0, float(data.lane) * ZIGZAG_LANE_YAW, 0});
    return VirtualPlatform::setData(data);
}

void ZigZagPlatform::setLength(float newLength) {
    VirtualPlatform::setLength(newLength);
    // Only the length changes; the sprites keep their width. The small extra makes them overlap
    // the pieces at both ends.
    for (SpriteRenderer* sprite : {fill, outline, glow}) {
        if (sprite) sprite->setSize({sprite->size().x, length + LENGTH_CUT_FOR_AA});
    }
}

void ZigZagPlatform::setColor(const PlatformColor& color) {
    paint(color);
}

void ZigZagPlatform::doColor(const PlatformColor& color, float time) {
    paint(color, time);
    for (ZigZagBridge* piece : {bridge, tail}) {
        if (piece) piece->doColor(color, time);
    }
}

void ZigZagPlatform::setPerfectPointPosition(Vec3 position) {
    VirtualPlatform::setPerfectPointPosition(position);
    setPerfectPointSize();
}

// With turns at both ends and a `noteLength` of 2, the leg runs from 0.2105 to 1.7895: its length
// is 1.579 and its middle lies at 1.0.
void ZigZagPlatform::shapeZigZagLeg(float noteLength) {
    const bool beginsAtTurn = platformData.direction != 0;
    const int turnAtEnd = platformData.nextLane - platformData.lane;

    // Along the leg, between its pieces.
    const float start = beginsAtTurn ? BRIDGE_LENGTH : ZIGZAG_PERFECT_POINT_OFFSET + ZIGZAG_DASH_SPACE + TAIL_LENGTH;
    const float end = noteLength + (turnAtEnd != 0 ? -BRIDGE_LENGTH : ZIGZAG_PERFECT_POINT_OFFSET - TAIL_LENGTH);
    // The mirrored z makes this tail reach back from the leg's start; the one at a straight end
    // reaches forward unmirrored.
    tail = beginsAtTurn ? nullptr : attach(getAvailableZigZagTail(), start, {1, 1, -1});
    // The lane difference is the bridge's x scale: 1 keeps the right turn as drawn, -1 mirrors it
    // to the left. A larger step would also stretch it.
    bridge = turnAtEnd != 0 ? attach(getAvailableZigZagBridge(), noteLength, {turnAtEnd, 1, 1})
                            : attach(getAvailableZigZagTail(), end, Vec3(1));
    // A leg too short for its pieces gets length 0 instead of a negative one.
    setLength(std::max(end - start, 0.0f));
    raycastLayer->setLocalZ(start + length / 2);

    // The collider also carries the character over the pieces.
    const float before = beginsAtTurn ? BRIDGE_LENGTH : TAIL_LENGTH;
    const float beyond = turnAtEnd != 0 ? BRIDGE_LANDING_LENGTH : TAIL_LENGTH;
    boxCollider->size.z = before + length + beyond;
    // The box is centred on the leg's middle, so unequal ends shift it: with 0.2105 before and
    // 0.41 beyond, by 0.09975 forwards.
    boxCollider->centre.z = (beyond - before) / 2;
}

// Position and scale are set after the reparenting, so they are relative to the layer that is
// turned to the heading.
ZigZagBridge* ZigZagPlatform::attach(ZigZagBridge& piece, float z, Vec3 scale) const {
    piece.node().setParent(*translationLayer);
    piece.node().setLocalPosition({0, 0, z}).setScale(scale);
    return &piece;
}
