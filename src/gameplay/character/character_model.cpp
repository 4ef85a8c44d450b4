/*
 * Builds the visible body of a planet, a rock or a ship, and looks up which one a planet's prefab
 * name calls for. A CharacterLook carries the choice: its form selects the builder, its number the
 * surface picture or the ship design, and its colours tint the halo and rim here and the effects
 * elsewhere. Bodies are modelled at radius 1 and scaled as a whole by their root node.
 */
#include "gameplay/character/character_model.h"

#include <map>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "gameplay/character/ship_design.h"
#include "gameplay/effects/camera_facing_billboard.h"
#include "gameplay/effects/magic_rotation.h"
#include "state/planet_helper.h"

namespace {

constexpr Color JET_BLUE = Color::hex(0x6FE8FF);

SpriteRenderer& addGlow(Node& parent, Color color, float size, int order) {
    Node& node = parent.addChild("Glow");
    // Keeps the flat glow turned to the camera however the body above it spins or banks.
    node.add<CameraFacingBillboard>();
    auto& glow = node.add<SpriteRenderer>("fx/glow", order);
    glow.setSize(Vec2(size));
    glow.setColor(color);
    return glow;
}

Material surfaceOf(const CharacterLook& look) {
    return {.texture = Picture::load("planets/surface" + std::to_string(look.number)),
            .selfLit = 0.3f,
            .rim = mix(Color::black(), look.color, 0.55f),
            .fogged = false};
}

// The dents depend on the position alone, so the faces stay joined.
Mesh rock() {
    Mesh mesh = Mesh::sphere(1, 12);
    for (MeshVertex& vertex : mesh.vertices) {
        const Vec3 p = vertex.position;
        // The two waves add at most 0.17 to 1.05 or take as much away, so the surface stays
        // between 0.88 and 1.22 radii from the centre.
        vertex.position *= 1.05f + 0.09f * std::sin(7 * p.x + 3 * p.y) + 0.08f * std::sin(9 * p.z - 5 * p.y + 1);
    }
    return mesh.faceted();
}

void addPlanet(Node& model, const CharacterLook& look) {
    const bool isRock = look.form == CharacterForm::Rock;
    Material surface = surfaceOf(look);
    // A rock keeps its hard, faceted outline.
    surface.softEdge = !isRock;
    surface.transparent = true;  // over its own halo
    Node& globe = model.addChild("Globe").setLocalAngles({0, 0, 20});
    globe.add<MeshRenderer>(isRock ? rock() : Mesh::sphere(1, 28), surface).sortingOrder = CHARACTER_ORDER;
    // A tumble of the rock's own, on top of any spin that the parent gives it.
    if (isRock) globe.add<MagicRotation>(Vec3(70, 40, 0));
    addGlow(model, look.color, 5.2f, CHARACTER_ORDER - 1);
}

void addShip(Node& model, const CharacterLook& look) {
    const ShipDesign ship = shipDesign(look.number);
    model.addChild("Hull").add<MeshRenderer>(ship.hull, Material{.selfLit = 0.4f, .fogged = false});
    for (const Vec3 jet : ship.jets) {
        // Ships head along +z, so this sets the glows slightly behind the nozzle. The small white
        // one is one order higher and shows as a core within the blue.
        const Vec3 place = jet - Vec3(0, 0, 0.15f);
        addGlow(model, JET_BLUE, 1.7f, CHARACTER_ORDER).node().setLocalPosition(place);
        addGlow(model, Color::white(), 0.8f, CHARACTER_ORDER + 1).node().setLocalPosition(place);
    }
}

}  // namespace

CharacterLook lookOf(const PlanetInfo& planet) {
    using enum CharacterForm;
    using enum TrailKind;
    constexpr auto hex = [](uint32_t rgb) { return Color::hex(rgb); };
    // Built at the first call and shared by later ones. Planets and ships may use the same number,
    // as the form decides what it selects.
    static const std::map<std::string, CharacterLook> looks{
        {"Planet1", {Globe, 1, Ribbons, hex(0x8FDDFF), hex(0xFFFFFF)}},
        {"Planet2", {Globe, 2, Ribbons, hex(0x3FB8FF), hex(0x7CF0A0)}},
        {"Planet3", {Globe, 3, Ribbons, hex(0x3F66FF), hex(0x2FE0B5)}},
        {"Planet4", {Globe, 4, Ribbons, hex(0xFF5048), hex(0xFFD2A0)}},
        {"Planet5", {Globe, 5, Dust, hex(0xF58A45), hex(0xFFD9B0)}},
        {"Planet6", {Globe, 6, Ribbons, hex(0xA05CFF), hex(0xFF8FDC)}},
        {"Planet7", {Globe, 7, Ribbons, hex(0x2FDC96), hex(0xC0FFD8)}},
        {"Planet8", {Rock, 8, Flames, hex(0xFF6A24), hex(0xFFD25A)}},
        {"Spaceship1", {Ship, 1, Jets, hex(0xFFB835), hex(0xFFF0A8)}},
        {"Spaceship2", {Ship, 2, Jets, hex(0x3F86FF), hex(0xBFE3FF)}},
        {"Spaceship3", {Ship, 3, Jets, hex(0x9FD8FF), hex(0xFFFFFF)}},
        {"Spaceship4", {Ship, 4, Jets, hex(0xFF3565), hex(0xFFB0C4)}},
    };
    const auto found = looks.find(planet.filePrefab);
    // An unknown name gets the look of Planet2, so that row must stay: `at` throws when its key is
    // absent.
    return found != looks.end() ? found->second : looks.at("Planet2");
}

Node& buildCharacterModel(Node& parent, const CharacterLook& look, float radius) {
    // Scales all that is added below: at radius 0.145 a halo of 5.2 measures about 0.75.
    Node& model = parent.addChild("Model").setScale(radius);
    look.form == CharacterForm::Ship ? addShip(model, look) : addPlanet(model, look);
    return model;
}
