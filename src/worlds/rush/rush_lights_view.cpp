/*
 * Builds the lights as sprites and as meshes made in code, under one node that is a child of the
 * runner. A glowing band's cross-section is swept along a row of stations into a strip, which
 * becomes the road's haze, bed and rails and the shapes of the tunnel. The vertices are white and
 * carry only strength in their alpha, so the colour can come from the material. A lamp's material
 * is both listed in RushLights and shared with the renderers that draw it, so that changing it
 * there recolours the mesh.
 */
#include "core/game_setting.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/effects/light_tunnel.h"
#include "gameplay/effects/magic_rotation.h"
#include "gameplay/track/floating_platform.h"
#include "platform/palette.h"
#include "worlds/rush/road_segment.h"
#include "worlds/rush/rush_lights.h"

namespace {

// From the back to the front. Only the rails lie over the segments, whose edges they smooth.
enum Order {
    SKY = -40,
    RAYS,
    OUTER_TUNNEL,
    TUNNEL,
    STREAKS,
    UNDERGLOW,
    BED,
    RAILS = FloatingPlatform::GATE_MIDDLE_ORDER + 6
};

constexpr float AXIS_HEIGHT = 1;    // of the tunnel, over the road
constexpr float DEPTH = 36;         // how far ahead the tunnel begins
constexpr float BEHIND = 4;         // how far behind the runner all is out of sight
constexpr float TUNNEL_RADIUS = 2;  // to the middle of a shape's side

// A band of light is described across: at each offset from its middle, how strong it is.
struct Stop {
    float offset;
    float alpha;
};
using Profile = std::vector<Stop>;

// The offsets must rise from left to right or the strip folds over itself, so 0.35 * glow has to
// exceed 1.6 * core. The tunnel's frames, with 0.018 and 0.26, have 0.091 against 0.029.
Profile neon(float core, float glow) {
    return {{-glow, 0}, {-0.35f * glow, 0.14f}, {-1.6f * core, 0.4f},  {-core, 1},
            {core, 1},  {1.6f * core, 0.4f},    {0.35f * glow, 0.14f}, {glow, 0}};
}

// A station of a band: where its middle is, the way in which its offsets count, and its strength there.
struct Station {
    Vec3 middle;
    Vec3 across;
    float alpha = 1;
};

Mesh band(const std::vector<Station>& stations, const Profile& profile) {
    Mesh mesh;
    const auto width = uint32_t(profile.size());
    for (const Station& station : stations) {
        for (const Stop stop : profile) {
            mesh.vertices.push_back({.position = station.middle + station.across * stop.offset,
                                     .color = Color::white().withAlpha(stop.alpha * station.alpha)});
        }
    }
    // Each vertex past the first row closes a quad with its left neighbour and the two before
    // them. With a width of 8, corner 9 joins 0, 1 and 8, while corner 8 starts a row and is
    // skipped. Fewer than two stations give no triangles.
    for (uint32_t corner = width; corner < mesh.vertices.size(); ++corner) {
        if (corner % width == 0) continue;
        const uint32_t before = corner - width;
        mesh.indices.insert(mesh.indices.end(), {before - 1, before, corner, before - 1, corner, corner - 1});
    }
    return mesh;
}

// Along the road, fading into the distance.
Mesh ribbon(float x, const Profile& profile) {
    std::vector<Station> stations;
    // From -4 to 36 in steps of one makes 41 rows. Strength is full up to 18, half at 27 and gone
    // at 36; the rows are needed because a fade given at the vertices is linear between them.
    for (float z = -BEHIND; z <= DEPTH; z += 1) {
        stations.push_back({{x, 0, z}, {1, 0, 0}, 1 - glm::smoothstep(0.5f * DEPTH, DEPTH, z)});
    }
    return band(stations, profile);
}

Vec3 spoke(float turns) {
    return {std::sin(turns * glm::two_pi<float>()), std::cos(turns * glm::two_pi<float>()), 0};
}

Mesh frameOf(TunnelOutline outline) {
    const float corners = float(outline.corners);
    // A corner lies farther out than the middle of a side. For a plain hexagon tips is 1 / cos 30°
    // = 1.155, so the corners stand at 2.31 and the sides' middles at 2. A notch of 0.5 makes it
    // 2, with outer corners at 4 and inner ones at 2. The notch must stay below 1.
    const float tips = 1 / (outline.notch > 0 ? 1 - outline.notch : std::cos(glm::pi<float>() / corners));
    std::vector<Station> stations;
    // The last station repeats the first to close the ring. With a notch this takes an even number
    // of corners, as the odd ones are drawn in.
    for (int corner = 0; corner <= outline.corners; ++corner) {
        const Vec3 outward = spoke(float(corner) / corners) * tips * (corner % 2 ? 1 - outline.notch : 1);
        stations.push_back({outward * TUNNEL_RADIUS, outward});
    }
    return band(stations, neon(0.018f, 0.26f));
}

// Three comets that chase one another.
Mesh arcs() {
    constexpr int STEPS = 10;
    Mesh all;
    for (const float start : {0.0f, 1 / 3.0f, 2 / 3.0f}) {
        std::vector<Station> stations;
        for (int step = 0; step <= STEPS; ++step) {
            const float share = float(step) / STEPS;
            const Vec3 outward = spoke(start + 0.24f * share);
            // Strength climbs from 0 at the tail to 0.9 at the ninth step and drops to 0 at the
            // tenth, which makes a short, blunt head.
            stations.push_back({outward * 1.6f * TUNNEL_RADIUS, outward, step == STEPS ? 0 : share});
        }
        all.add(band(stations, neon(0.06f, 0.45f)));
    }
    return all;
}

std::shared_ptr<Material> addLamp(RushLights& lights, float hueShift, float strength) {
    const Material glowing{.selfLit = 1, .transparent = true, .doubleSided = true};
    lights.lamps.push_back({std::make_shared<Material>(glowing), hueShift, strength});
    // The caller gets a share of the material and not a reference into the list, whose entries may
    // move as lamps are added.
    return lights.lamps.back().material;
}

MeshRenderer& addLight(Node& parent, const Mesh& mesh, std::shared_ptr<Material> material, Order order) {
    auto& light = parent.addChild("Light").add<MeshRenderer>(mesh, std::move(material));
    light.sortingOrder = order;
    light.additive = true;
    return light;
}

LightTunnelController& addTunnel(Node& mouth, const Mesh& mesh, std::shared_ptr<Material> material, Order order,
                                 float speed, float space) {
    auto& tunnel = mouth.addChild("LightTunnel").add<LightTunnelController>();
    // The template outlives this call, so it holds its own copies. The shapes still share one
    // material, and a change of the lamp's colour reaches them all.
    tunnel.shapeTemplate = [mesh, material, order](Node& parent) -> LightTunnelShape& {
        MeshRenderer& light = addLight(parent, mesh, material, order);
        auto& shape = light.node().add<LightTunnelShape>();
        shape.sprite = &light;
        return shape;
    };
    tunnel.speedZ = -speed;
    // Distances become times: frames 2.1 apart at speed 9 come every 0.23 seconds and live for 40
    // / 9 = 4.4, so about 19 are out at once.
    tunnel.spawnInterval = space / speed;
    tunnel.lifeTime = (DEPTH + BEHIND) / speed;
    return tunnel;
}

void addTunnels(RushLights& lights, Node& mouth, TunnelOutline outline) {
    auto& frames = addTunnel(mouth, frameOf(outline), addLamp(lights, 0, 0.66f), TUNNEL, 9, 2.1f);
    frames.speedRotateZ = 16;
    frames.stepOffsetRotateZ = -2;
    auto& comets = addTunnel(mouth, arcs(), addLamp(lights, 45, 0.7f), OUTER_TUNNEL, 14, 3);
    comets.speedRotateZ = -70;
    comets.stepOffsetRotateZ = 9;
}

// At the tunnel's mouth, so that its light swings with the bend. It is wide enough for the strongest.
void addSky(RushLights& lights, Node& mouth) {
    lights.sky = &mouth.addChild("Sky").add<SpriteRenderer>("worlds/rush/sky", SKY);
    lights.sky->setSize(Vec2(120));
    lights.sky->node().add<MagicRotation>(Vec3(0, 0, -3));
    auto& rays = mouth.addChild("Rays").add<SpriteRenderer>("fx/rays", RAYS);
    rays.setSize(Vec2(17));
    rays.setAlpha(0.16f);
    rays.additive = true;
    rays.node().add<MagicRotation>(Vec3(0, 0, 9));
}

ParticleSystem& addStreaks(Node& parent) {
    // Launched 22 ahead and turned to face the runner, the particles cover between 1.4 * 14 = 19.6
    // and 1.4 * 20 = 28, so the slowest end just ahead of the runner and the fastest behind.
    Node& source = parent.addChild("Streaks").setLocalPosition({0, AXIS_HEIGHT, 22}).setLocalAngles({0, 180, 0});
    return source.add<ParticleSystem>(ParticleSettings{.picture = Picture::load("worlds/galaxy/star"),
                                                       .additive = true,
                                                       .sortingOrder = STREAKS,
                                                       .prewarm = true,
                                                       .rate = 60,
                                                       .radius = 5,
                                                       .thickness = 0.7f,
                                                       .lifetime = 1.4f,
                                                       .speed = {14, 20},
                                                       .size = {0.04f, 0.1f},
                                                       .colorOverLife = Gradient::fadeInOut(),
                                                       .stretch = 0.07f});
}

void addRoadBed(RushLights& lights) {
    constexpr float EDGE = RoadSegment::WIDTH / 2;
    Node& node = lights.node();
    const Profile haze{{-EDGE - 0.55f, 0}, {-EDGE - 0.2f, 0.16f}, {-EDGE, 0.55f}, {-EDGE + 0.01f, 0}};
    const Mesh underglow = ribbon(0, haze);
    // The haze lies along the left edge only. Half a turn about z carries x to -x for the right
    // edge and leaves that strip face down, which the lamp's double-sided material allows.
    addLight(node, Mesh(underglow).add(underglow.placed(Vec3(0), {0, 0, 180})), addLamp(lights, 0, 0.8f), UNDERGLOW);

    const Material dark{.color = Color::hex(0x0A0620), .selfLit = 1, .transparent = true, .doubleSided = true};
    node.addChild("Bed").add<MeshRenderer>(ribbon(0, {{-EDGE, 1}, {EDGE, 1}}), dark).sortingOrder = BED;
    // Solid, just beneath the near part, so that what lies beyond a crest does not show through the road.
    constexpr int CORE_LENGTH = 22;
    // Centred at 7 with a length of 22, it reaches from -4 to 18, just where the bed above it
    // begins to fade.
    Node& core = node.addChild("Core").setLocalPosition({0, -0.015f, CORE_LENGTH / 2.0f - BEHIND});
    core.add<MeshRenderer>(Mesh::plane({2 * EDGE - 0.04f, CORE_LENGTH}, 1, CORE_LENGTH),
                           Material{.color = palette::night});

    const auto rails = addLamp(lights, 0, 1);
    rails->fogged = false;
    rails->emission = Color::hex(0x383838);
    const Profile rail = neon(0.016f, 0.1f);
    addLight(node, ribbon(-EDGE, rail).add(ribbon(EDGE, rail)), rails, RAILS);
}

// The near obstacles are the brightest, and the far shapes, which overlap, don't add up to white.
void addHaze(Node& node) {
    auto& lighting = node.add<Lighting>();
    lighting.light.direction = {0.5f, -0.55f, 0.7f};
    lighting.fog = {.color = palette::night.withAlpha(0.72f), .start = 7, .end = 24};
}

}  // namespace

RushLights& buildRushLights(Node& runner, TunnelOutline outline, std::shared_ptr<Material> roadMaterial) {
    auto& lights = runner.addChild("RushLights").add<RushLights>();
    lights.roadMaterial = std::move(roadMaterial);
    Node& mouth = lights.node().addChild("TunnelMouth").setLocalPosition({0, AXIS_HEIGHT, DEPTH});
    addHaze(lights.node());
    addSky(lights, mouth);
    addTunnels(lights, mouth, outline);
    addRoadBed(lights);
    if (GameSetting::spaceDustFx()) lights.streaks = addStreaks(lights.node());
    return lights;
}
