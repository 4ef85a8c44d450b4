/*
 * Shows a rush platform as a tiled road with an obstacle, a warning and a beat line.
 * buildRoadSegment makes the sprites once; setLength prepares the segment whenever it is laid and
 * hides the beat line, so setPerfectPointPositionZ has to follow it to bring the line back. From
 * then on lateUpdate sets the fades from the segment's age and the obstacle's distance to the
 * runner.
 */
#include "worlds/rush/road_segment.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "gameplay/track/floating_platform.h"
#include "gameplay/track/platform_view.h"
#include "worlds/rush/road_look.h"

namespace {

constexpr int ORDER = FloatingPlatform::GATE_MIDDLE_ORDER;
constexpr float FADE_IN_SEC = 0.4f;
constexpr float WARNING_LENGTH = 1.7f;
constexpr Color DANGER = Color::hex(0xFF4A2E);

}  // namespace

// A whole number of tiles, stretched a little, so that the pattern runs on into the next segment.
void RoadSegment::setLength(float newLength) {
    RushPlatform::setLength(newLength);
    // A length of 7 is 5.6 tiles, so 6 are laid over 7.44 and scaled by 0.94. The minimum of one
    // tile keeps the division below from meeting a zero.
    const float tiledLength = std::max(std::round(length / WIDTH), 1.0f) * WIDTH;
    imageRoad->setSize({WIDTH, tiledLength});
    imageRoad->node().setScale({1, length / tiledLength, 1});
    // The warning lies on the side opposite to the direction: 1 puts it at minus one lane space.
    warning->node().setLocalX(float(-platformData.direction) * RUSH_LANE_SPACE);
    beatLine->node().setActive(false);
    age_ = 0;
}

void RoadSegment::setPerfectPointPositionZ(float positionZ) {
    RushPlatform::setPerfectPointPositionZ(positionZ);
    beatLine->node().setActive(true).setPosition({0, 0, positionZ});
}

// An obstacle rises in the distance, and sinks once it is passed, before it can hide the character.
void RoadSegment::lateUpdate() {
    age_ += frame::delta();
    const float shown = clamp01(age_ / FADE_IN_SEC);
    // Read anew each frame, so the road follows changes to the shared material's colour.
    imageRoad->setColor(roadMaterial->color.value().withAlpha(shown));

    const float ahead = rushObstacle->node().position().z - runner->position().z;
    // Full height up to 0.4 behind the runner, half at 0.85 and gone at 1.3.
    const float standing = shown * glm::smoothstep(-1.3f, -0.4f, ahead);
    model->setActive(standing > 0).setScale(std::max(standing, 0.01f));
    // From 14 units away the markings show at 0.3, at 9 units 0.65, and from 4 units in full.
    const float nearness = shown * glm::mix(1.0f, 0.3f, glm::smoothstep(4.0f, 14.0f, ahead));
    warning->setAlpha(nearness * glm::smoothstep(-0.6f, 0.2f, ahead));
    // Gone once the obstacle is 0.4 ahead, while the warning lasts until it is 0.6 behind.
    beatLine->setAlpha(nearness * glm::smoothstep(0.4f, 1.6f, ahead));
}

RoadSegment& buildRoadSegment(Node& parent, const RoadLook& look, std::shared_ptr<Material> roadMaterial,
                              Node& runner) {
    auto& segment = parent.addChild("Platform").add<RoadSegment>();
    segment.roadMaterial = std::move(roadMaterial);
    segment.runner = &runner;
    // The look has a node of its own to be scaled and switched off, while the warning hangs from
    // the obstacle and keeps its size.
    segment.model = &wireRushPlatform(segment, look.surface, RoadSegment::WIDTH).addChild("Look");
    segment.imageRoad->tiled = true;
    segment.imageRoad->pixelsPerUnit = look.surface.size().x / RoadSegment::WIDTH;
    segment.model->add<MeshRenderer>(look.obstacle, Material{.selfLit = 0.55f, .rim = Color::hex(0x502818)});

    auto& halo = segment.model->addChild("Halo").setLocalY(0.3f).add<SpriteRenderer>("fx/glow", ORDER + 3);
    halo.setSize({1, 1.3f});
    halo.setColor(DANGER.withAlpha(0.7f));
    halo.additive = true;

    segment.warning =
        &addGroundSprite(segment.rushObstacle->node(), "Warning", Picture::load("worlds/rush/warning"), ORDER + 1);
    segment.warning->setSize({2 * RUSH_LANE_SPACE, WARNING_LENGTH});
    // Puts 85% of the strip, 1.445 of its 1.7 units, on one side of the obstacle.
    segment.warning->pivot.y = 0.85f;
    segment.warning->setColor(DANGER);

    segment.beatLine = &addGroundSprite(segment.node(), "BeatLine", Picture::load("worlds/rush/beat_line"), ORDER + 2);
    segment.beatLine->setSize({RoadSegment::WIDTH, 0.3f});
    return segment;
}
