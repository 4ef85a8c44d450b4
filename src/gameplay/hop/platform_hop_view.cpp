/*
 * Builds the node tree of a platform, with its sprites, collider and particles. `wirePlatformHop`
 * makes the part that any pad needs, and `buildPlatformHop` adds the tops and hit effects of a pad
 * with skins. The child names are a contract with `PlatformHop`, whose `Make` finds its parts by
 * them.
 */
#include "gameplay/hop/platform_hop_view.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "gameplay/effects/bursts.h"
#include "gameplay/hop/platform_hop.h"

namespace {

constexpr Vec3 LYING{90, 0, 0};
// With the stroke one above, this fills 46 and 47, just below the lowest top at 48.
constexpr int UNDER_TOPS_ORDER = 46;

SpriteRenderer& addLyingSprite(Node& parent, std::string name, Picture picture, Vec2 size, int order) {
    auto& sprite = parent.addChild(std::move(name)).setLocalAngles(LYING).add<SpriteRenderer>(picture, order);
    sprite.setSize(size);
    return sprite;
}

void addPerfectMarker(Node& square, Color color) {
    Node& node = square.addChild("Perfect").setLocalY(0.03f);
    // The square is squashed to 0.8 of its depth; stretching by 1.25 first keeps the mark and halo
    // circular.
    const Vec2 round{1, 1 / HOP_PAD_DEPTH};
    addLyingSprite(node, "Mark", Picture::load("hop/marker"), 0.56f * round, HOP_MARKER_ORDER).setColor(color);
    auto& halo = addLyingSprite(node, "Halo", Picture::load("fx/ring"), 0.85f * round, HOP_MARKER_ORDER);
    halo.setColor(color.withAlpha(0));
    node.add<HopPerfectMarker>().halo = &halo;
}

void addHitEffects(Node& square) {
    addLyingSprite(square, "TOP-FIRE", Picture::load("hop/fire"), Vec2(1), HOP_MARKER_ORDER - 1).additive = true;

    // Has no picture until `SetEffectTexture` brings the skin's shadow.
    auto& shadow = addLyingSprite(square, "HitShadow", {}, Vec2(HOP_SKIN_SIZE), UNDER_TOPS_ORDER);
    shadow.node().add<HitShadowAnim>().sprite = &shadow;

    ParticleSettings stroke = bursts::of("fx/ring", 1, Color::white(), 1, 0.4f);
    stroke.sortingOrder = UNDER_TOPS_ORDER + 1;
    stroke.maxParticles = 1;
    // In local space the stroke stays with the pad while it sinks or swings.
    stroke.space = ParticleSpace::Local;
    stroke.rotation = 0;
    stroke.faceCamera = false;
    stroke.sizeMultiplier = 3;
    stroke.sizeOverLife = {{0, 0.5f}, {0.4f, 0.82f}, {1, 1}};
    addParticles(square, "PS", stroke).node().setLocalAngles(LYING);
}

}  // namespace

Node& wirePlatformHop(PlatformHop& platform, Color marker) {
    Node& square = platform.node().addChild("Container").addChild("Square").setScale({1, 1, HOP_PAD_DEPTH});
    square.setTag(VirtualPlatform::TAG);
    // Short, so that the ball meets only the platform of its own beat where a quick song makes them overlap.
    square.add<BoxCollider>(Vec3(1, 0.2f, 0.35f), Vec3(0, -0.1f, 0));
    addPerfectMarker(square, marker);
    return square;
}

PlatformHop& buildPlatformHop(Node& parent, Color marker) {
    auto& platform = parent.addChild("Platform").add<PlatformHop>();
    platform.fireColor = Color::hex(0xFFE2B0);
    Node& square = wirePlatformHop(platform, marker);
    // The order of 0 is a placeholder that `SetOrdering` replaces on both tops.
    addLyingSprite(square, "TOP1", {}, Vec2(HOP_SKIN_SIZE), 0);
    // Has to start inactive: `SetSkin` takes an active second top to mean that a skin is fading
    // in, and would not set the base.
    addLyingSprite(square, "TOP2", {}, Vec2(HOP_SKIN_SIZE), 0).node().setActive(false);
    addHitEffects(square);
    return platform;
}
