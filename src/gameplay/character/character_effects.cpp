/*
 * Assembles a character's trail, ground shadow, jump ripple and explosion out of ribbons, sprites
 * and particle systems, coloured by its look. Sizes, speeds and most distances are multiples of
 * the radius, so one design serves each size of body. The trail's kind picks one of four builders,
 * which hand their ribbons and particles to a TrailFx component that shows and hides them. Nothing
 * in a trail emits when it is built, whereas the explosion starts by itself.
 */
#include "gameplay/character/character_effects.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"
#include "gameplay/character/ship_design.h"
#include "gameplay/effects/bursts.h"
#include "gameplay/effects/magic_rotation.h"
#include "gameplay/effects/trail_fx.h"
#include "platform/palette.h"

namespace {

// Comes to 52. From back to front: shadow and ripple 51, ribbons 52, trail particles 53, a
// planet's halo 54, its body 55.
constexpr int TRAIL_ORDER = CHARACTER_ORDER - 3;
constexpr float TRAIL_TIME = 0.45f;
constexpr Vec3 LYING{90, 0, 0};

// The head colour blends into the tail colour over the first 35% of the length, and the rest fades
// to nothing. The ribbon stays in the parent's care; the pointer is for the list of the trail
// component.
TrailRenderer* addRibbon(Node& parent, Vec3 place, float width, Color head, Color tail) {
    auto& ribbon = parent.addChild("Ribbon").setLocalPosition(place).add<TrailRenderer>(
        TrailSettings{.sortingOrder = TRAIL_ORDER,
                      .lifetime = TRAIL_TIME,
                      .width = width,
                      .colorOverLength = {{0, head}, {0.35f, tail.withAlpha(0.7f)}, {1, tail.withAlpha(0)}},
                      .softness = 0.6f,
                      .spacing = 0.05f});
    ribbon.emitting = false;
    return &ribbon;
}

// Particles that are left lying along the way, `density` to each radius of it.
ParticleSettings wake(std::string_view picture, const CharacterLook& look, float radius, float density, float size) {
    // Dividing by the radius keeps the wake equally dense in proportion: a density of 0.7 gives
    // about 4.8 particles per unit of way at radius 0.145, and 2.8 at 0.25. World space leaves
    // them where they were released instead of carrying them along. They live 0.36 to 0.54 s,
    // around the ribbons' 0.45 s.
    return {.picture = Picture::load(picture),
            .sortingOrder = TRAIL_ORDER + 1,
            .playOnEnable = false,
            .maxParticles = 96,
            .space = ParticleSpace::World,
            .rateOverDistance = density / radius,
            .shape = EmitterShape::Sphere,
            .radius = 0.4f * radius,
            .lifetime = {0.8f * TRAIL_TIME, 1.2f * TRAIL_TIME},
            .speed = {0, 2 * radius},
            .size = {0.7f * size * radius, size * radius},
            .startColor = look.color,
            .otherStartColor = look.accent,
            .sizeOverLife = {{0, 1}, {1, 0.2f}},
            .colorOverLife = {{0.4f, Color::white()}, {1, Color::white().withAlpha(0)}}};
}

ParticleSystem* addGlitter(Node& parent, const CharacterLook& look, float radius) {
    ParticleSettings glitter = wake("fx/spark", look, radius, 0.7f, 0.9f);
    // Wider and livelier than a plain wake: sparks start within the full radius instead of 0.4 of
    // it, and at 2 to 6 radii a second instead of at most 2.
    glitter.radius = radius;
    glitter.speed = {2 * radius, 6 * radius};
    return &addParticles(parent, "Glitter", glitter);
}

TrailFx& addRibbons(Node& node, const CharacterLook& look, float radius) {
    auto& trail = node.add<TrailFxMulti>();
    const Color head = mix(look.color, Color::white(), 0.6f);
    trail.listTrail.push_back(addRibbon(node, Vec3(0), 2.2f * radius, head, look.color));
    // Softens the broad middle ribbon alone. This must come before the thin ones are added, as
    // `back()` is then another ribbon.
    trail.listTrail.back()->settings.softness = 1;
    // The two thin ribbons sit 0.8 radii to either side of a turning node, so the forward motion
    // draws them out into a double helix. The parent must not spin, or its turning would be added
    // to theirs.
    Node& twist = node.addChild("Twist");
    trail.twistRotation = &twist.add<MagicRotation>(Vec3(0, 0, 720));
    for (const float side : {-0.8f, 0.8f}) {
        trail.listTrail.push_back(addRibbon(twist, {side * radius, 0, 0}, 0.22f * radius, look.accent, look.color));
    }
    trail.listParticle = {addGlitter(node, look, radius)};
    return trail;
}

TrailFx& addJets(Node& node, const CharacterLook& look, float radius) {
    auto& trail = node.add<TrailFxMulti>();
    const std::vector<Vec3> jets = shipDesign(look.number).jets;
    // One jet gets a ribbon 1.1 radii wide; several get 0.7 each.
    const float width = (jets.size() == 1 ? 1.1f : 0.7f) * radius;
    // Jet positions are given for a ship of radius 1, so they are scaled here just as the model's
    // node scales the hull.
    for (const Vec3 jet : jets)
        trail.listTrail.push_back(addRibbon(node, jet * radius, width, look.accent, look.color));
    trail.listParticle = {addGlitter(node, look, radius)};
    return trail;
}

TrailFx& addDust(Node& node, const CharacterLook& look, float radius) {
    auto& trail = node.add<TrailFxParticle>();
    ParticleSettings dust = wake("fx/glow", look, radius, 4, 3.4f);
    // About four puffs fall to each radius of way, each up to 3.4 radii wide, so they overlap
    // heavily and are kept faint. The second colour can be dereferenced because wake() has set it.
    dust.startColor.a = dust.otherStartColor->a = 0.4f;
    trail.trail = &addParticles(node, "Dust", dust);
    // Hung under the dust, because the trail component is handed that one system alone.
    addGlitter(trail.trail->node(), look, radius);
    return trail;
}

TrailFx& addFlames(Node& node, const CharacterLook& look, float radius) {
    ParticleSettings flames = wake("fx/glow", look, radius, 3.5f, 3.8f);
    // White and without a second colour, so that the colours over life show unmixed: accent, then
    // the main colour, then a red that has faded out at the end.
    flames.startColor = Color::white();
    flames.otherStartColor.reset();
    flames.colorOverLife = {{0.1f, look.accent}, {0.45f, look.color}, {1, Color::hex(0xC01040, 0)}};
    auto& trail = node.add<TrailFxDoubleParticle>();
    trail.trail1 = &addParticles(node, "Flames", flames);
    trail.trail2 = addGlitter(node, look, radius);
    return trail;
}

}  // namespace

TrailFx& buildCharacterTrail(Node& parent, const CharacterLook& look, float radius) {
    Node& node = parent.addChild("Trail");
    switch (look.trail) {
        case TrailKind::Dust: return addDust(node, look, radius);
        case TrailKind::Flames: return addFlames(node, look, radius);
        case TrailKind::Jets: return addJets(node, look, radius);
        // Ribbons leave the switch for the last return, which also gives the function a result
        // after it.
        case TrailKind::Ribbons: break;
    }
    return addRibbons(node, look, radius);
}

Node& buildCharacterShadow(Node& parent, const CharacterLook& look, float radius) {
    Node& node = parent.addChild("Shadow").setLocalY(0.005f).setLocalAngles(LYING);
    auto& shadow = node.add<SpriteRenderer>("fx/glow", TRAIL_ORDER - 1);
    // A ship's shadow is wider than it is long, a planet's is round: at radius 0.145 about 0.8 by
    // 0.73 against 0.55 across.
    shadow.setSize(radius * (look.form == CharacterForm::Ship ? Vec2(5.5f, 5) : Vec2(3.8f)));
    shadow.setColor(mix(palette::night, look.color, 0.12f).withAlpha(0.85f));
    return node;
}

ParticleSystem& buildCharacterJumpFx(Node& parent, const CharacterLook& look, float radius) {
    ParticleSettings ripple = bursts::ring(mix(look.color, Color::white(), 0.3f), 9 * radius, 0.45f);
    // Turning to the camera would undo the node's quarter turn, which lays the ripple flat.
    ripple.faceCamera = false;
    ripple.sortingOrder = TRAIL_ORDER - 1;
    ParticleSettings sparks = bursts::sparks(look.accent, 10, 1.5f * radius, 6 * radius, 0.5f);
    sparks.shape = EmitterShape::Circle;
    sparks.gravity = {0, 20 * radius, 0};

    ParticleSystem& fx = addParticles(parent, "JumpFx", ripple);
    fx.node().setLocalY(0.02f).setLocalAngles(LYING);
    // A child of the ripple, so that placing or pooling the one returned system takes the sparks
    // along.
    addParticles(fx.node(), "Sparks", sparks);
    return fx;
}

Node& buildCharacterDieFx(Node& parent, const CharacterLook& look, float radius) {
    ParticleSettings shards = bursts::sparks(look.color, 26, 0.7f * radius, 9 * radius, 1.4f);
    shards.picture = Picture::load("fx/confetti");
    shards.otherStartColor = look.accent;
    shards.rotation = {0, 360};
    shards.spin = {-500, 500};
    shards.gravity = {0, -7 * radius, 0};
    ParticleSettings rays = bursts::ring(look.accent, 16 * radius, 0.45f);
    rays.picture = Picture::load("fx/rays");

    Node& fx = parent.addChild("DieFx");
    // Taken by value, since the elements of a braced list are const and each part is changed
    // before use.
    for (ParticleSettings part :
         {bursts::flash(look.color, 20 * radius, 0.8f), rays, bursts::ring(look.color, 18 * radius, 0.8f), shards,
          bursts::sparks(look.accent, 22, 1.7f * radius, 11 * radius, 1.2f),
          bursts::flash(Color::white(), 10 * radius, 0.35f)}) {
        part.playOnEnable = true;
        // The node stands on the ground, like the character's; one radius up is the centre of the
        // body.
        addParticles(fx, "Burst", part).node().setLocalY(radius);
    }
    return fx;
}
