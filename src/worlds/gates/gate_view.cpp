/*
 * Builds the lap gates out of nodes, sprites, particles and meshes. Each builder makes an inactive
 * gate node, hangs a posed body under it, fills the body with parts and stores in the gate the
 * pointers that its effects and lap number need later. Sorting orders decide which part covers
 * which. The digit pictures are loaded once and shared by the numbered gates through
 * SpriteText::instance.
 */
#include "worlds/gates/gate_view.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/effects/magic_rotation.h"
#include "gameplay/run/game_controller.h"

namespace {

constexpr int ORDER = 0;
constexpr int NUMBER_ORDER = 30;  // over the platform that runs through the gate

template <class Gate>
Gate& addGate(Node& parent) {
    // The node is switched off before the gate is added, so the component and the parts built
    // after it start out hidden.
    return parent.addChild("CompletionGate").setActive(false).add<Gate>();
}

// The pose goes on a child, so the gate's own node keeps its place on the ground. Parts inherit
// the scale: a disc of 5.6 comes out 3.64 wide at a scale of 0.65.
Node& addBody(CompletionGate& gate, GatePose pose) {
    return gate.node().addChild("Body").setLocalY(pose.height).setLocalAngles({pose.pitch, 0, 0}).setScale(pose.scale);
}

SpriteRenderer& addDisc(Node& body, std::string_view picture, float size, Color color, int order) {
    auto& sprite = body.addChild("Disc").add<SpriteRenderer>(picture, order);
    sprite.setSize(Vec2(size));
    sprite.setColor(color);
    return sprite;
}

// The digits hang on the gate's parent rather than on the gate, since later gates use them too.
// The gate must therefore already have a parent.
void addLapNumber(NumberedGate& gate, Node& body, float height) {
    if (!SpriteText::instance) {
        auto& text = gate.node().parent()->addChild("SpriteText").add<SpriteText>();
        // Pictures 0 to 9 are loaded in order, so that a digit is also its index, as setTextLap
        // expects.
        for (int digit = 0; auto& picture : text.numberSprites) {
            picture = Picture::load("worlds/digits/" + std::to_string(digit++));
        }
    }
    Node& number = body.addChild("LapNumber").setLocalY(height);
    // Taking the addresses of the two fields lets one loop both create the renderers and store
    // them in the gate. Both show a 0 until setTextLap is called.
    for (SpriteRenderer** digit : {&gate.spriteNumLap1, &gate.spriteNumLap2}) {
        *digit = &number.addChild("Digit").add<SpriteRenderer>(SpriteText::instance->numberSprites[0], NUMBER_ORDER);
        (*digit)->pixelsPerUnit = 140;
    }
}

// Shapes that leave the gate one after another and dwindle into the distance beyond it.
ParticleSettings recedingShapes(std::string_view picture, Color color) {
    // About 2.5 * 1.8 = 4.5 shapes are alive at once, which stays below the limit of 6. Each
    // travels 3 * 1.8 = 5.4 units and shrinks from 4 to 2.2. A caller that changes the rate or
    // lifetime must keep their product under the limit.
    return {.picture = Picture::load(picture),
            .sortingOrder = ORDER,
            .prewarm = true,
            .maxParticles = 6,
            .rate = 2.5f,
            .lifetime = 1.8f,
            .speed = 3,
            .size = 4,
            .startColor = color,
            .sizeOverLife = {{0, 1}, {1, 0.55f}},
            .colorOverLife = Gradient::fadeInOut(),
            .faceCamera = false};
}

}  // namespace

// The builders use this as a default argument, which is evaluated at each call, so the mode must
// be set before a gate is built without a pose.
GatePose gatePoseOfCurrentMode() {
    if (GameController::mode() == GameMode::Hop) return {.height = 3, .scale = 3.2f};
    if (GameController::mode() == GameMode::ZigZag) return {.height = 0, .scale = 0.65f, .pitch = 60};
    return {};
}

CompletionGateBlackHole& buildBlackHoleGate(Node& parent, Color color, GatePose pose) {
    constexpr float SIZE = 5.6f;
    auto& gate = addGate<CompletionGateBlackHole>(parent);
    Node& body = addBody(gate, pose);
    SpriteRenderer& whirl = addDisc(body, "worlds/gates/whirl", SIZE, color, ORDER);
    whirl.node().add<MagicRotation>(Vec3(0, 0, 50));
    SpriteRenderer& horizon = addDisc(body, "worlds/gates/horizon", SIZE, Color::white(), ORDER + 1);
    horizon.node().add<MagicRotation>(Vec3(0, 0, 120));
    // setEffect writes to these layers, so a layer left out of the list would not be swallowed
    // with the others.
    gate.fxBlackHole = {&whirl, &horizon};
    gate.startDistortion = 0.2f;
    return gate;
}

CompletionGateFading& buildFadingGate(Node& parent, Color color, GatePose pose) {
    auto& gate = addGate<CompletionGateFading>(parent);
    Node& body = addBody(gate, pose);
    // The starting alphas come from the gate's own fields, so the first look agrees with what
    // setAlphas writes later. Both emitters also need the same base colour, because setAlphas
    // copies the first one's colour to the second.
    ParticleSettings rings = recedingShapes("fx/ring", color.withAlpha(gate.p1Alpha));
    // Four rings a second for one second keep four alive, still within the limit of 6.
    rings.lifetime = 1;
    rings.rate = 4;
    gate.particle1 = &body.addChild("Rings").add<ParticleSystem>(rings);
    const ParticleSettings sparks{.picture = Picture::load("fx/spark"),
                                  .additive = true,
                                  .sortingOrder = ORDER + 1,
                                  .prewarm = true,
                                  .rate = 70,
                                  .shape = EmitterShape::Circle,
                                  .radius = 1.85f,
                                  .thickness = 0.1f,
                                  .lifetime = {0.6f, 1},
                                  .speed = {0.1f, 0.7f},
                                  .size = {0.3f, 0.8f},
                                  .spin = {-90, 90},
                                  .startColor = color.withAlpha(gate.p2Alpha),
                                  .colorOverLife = Gradient::fadeInOut()};
    gate.particle2 = &body.addChild("Sparks").add<ParticleSystem>(sparks);
    return gate;
}

CompletionGateHexagon& buildHexagonGate(Node& parent, Color color, GatePose pose) {
    auto& gate = addGate<CompletionGateHexagon>(parent);
    Node& body = addBody(gate, pose);
    ParticleSettings echoes = recedingShapes("worlds/gates/hexagon", Color::white().withAlpha(0.75f));
    echoes.spin = 14;
    gate.hexagonParticle = &body.addChild("Hexagons").add<ParticleSystem>(echoes);
    addDisc(body, "worlds/gates/hexagon_frame", 4.4f, color, ORDER + 1);
    addDisc(body, "worlds/gates/hexagon", 4.4f, Color::white(), ORDER + 2);
    constexpr float TOP_EDGE = 1.6f;
    // The badge lies one order below the digits and well above the hexagons, so the number stays
    // readable on it. addDisc makes squares, hence the second size.
    SpriteRenderer& badge = addDisc(body, "worlds/gates/badge", 1, color, NUMBER_ORDER - 1);
    badge.setSize({1.8f, 1.4f});
    badge.node().setLocalY(TOP_EDGE);
    addLapNumber(gate, body, TOP_EDGE);
    return gate;
}

CompletionGate& buildWheelGate(Node& parent, const Mesh& wheel, Color color, GatePose pose) {
    auto& gate = addGate<CompletionGate>(parent);
    Node& body = addBody(gate, pose);
    // The wheel turns on a node of its own, so neither the pose of the body nor the ring of light
    // turns with it.
    Node& turning = body.addChild("Wheel");
    turning.add<MeshRenderer>(wheel, Material{.color = color, .selfLit = 0.6f, .fogged = false});
    turning.add<MagicRotation>(Vec3(0, 0, 12));
    addDisc(body, "fx/ring", 4.4f, color, ORDER).additive = true;
    return gate;
}

CompletionGateTube& buildTubeGate(Node& parent, Color color, GatePose pose) {
    constexpr float RADIUS = 1.7f;
    constexpr int HOOPS = 9;
    constexpr float HOOP_SPACE = 1.1f;
    auto& gate = addGate<CompletionGateTube>(parent);
    Node& body = addBody(gate, pose);

    Mesh hoops;
    for (int i = 0; i < HOOPS; ++i) {
        // The hoops darken with distance: the first has a shade of 1, the last 1 - 0.6 * 8 / 9,
        // about 0.47. They stand from z 0 to 8.8, and the thicker first one marks the mouth.
        const float shade = 1 - 0.6f * float(i) / HOOPS;
        const Mesh hoop = Mesh::torus(RADIUS, i == 0 ? 0.13f : 0.06f, 40, 6).tinted({shade, shade, shade});
        hoops.add(hoop.placed({0, 0, float(i) * HOOP_SPACE}, {90, 0, 0}));
    }
    // The gate and the renderer are given the same shared material, through which setColor tints
    // the hoops. The shades lie in the mesh, so they outlast a change of colour.
    gate.gateMaterial = std::make_shared<Material>(
        Material{.color = color, .selfLit = 1, .emission = Color::hex(0x303030), .fogged = false});
    body.addChild("Hoops").add<MeshRenderer>(hoops, gate.gateMaterial);
    addDisc(body, "fx/ring", RADIUS * 2.25f, Color::white().withAlpha(0.6f), ORDER).node().setLocalZ(-0.15f);
    addLapNumber(gate, body, 0.85f);
    return gate;
}
