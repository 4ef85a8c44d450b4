/*
 * Draws the sky on a backdrop camera of its own and ties the sea, fog and reflections to the same
 * set of colours. `show` applies one `PolarLight` at once and remembers it, and `fadeTo` calls it
 * step by step with blends. After movement, `lateUpdate` brings the sea, the horizon and the sun's
 * reflection in line with the main camera. `buildIceSky` fills in the pointers that these methods
 * use unchecked, so it has to run first.
 */
#include "worlds/ice/ice_sky.h"

#include "core/widgets/fitters.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "gameplay/track/platform_view.h"
#include "worlds/ice/ice_meshes.h"
#include "worlds/scenery/motion.h"
#include "worlds/scenery/scenery_view.h"

namespace {

constexpr float SKY_HEIGHT = 3;    // in the backdrop's units; above it the zenith's colour goes on
constexpr Vec2 SUN{1.26f, 0.62f};  // from the left edge of the view, and above the horizon
constexpr int WATER_ORDER = -30;

PolarLight mix(const PolarLight& from, const PolarLight& to, float share) {
    PolarLight mixed{.stars = glm::mix(from.stars, to.stars, share)};
    // Goes through the colours by member pointer. A colour added to `PolarLight` has to be listed
    // here as well, or a blend would leave it out.
    for (const auto part : {&PolarLight::ambient, &PolarLight::sunlight, &PolarLight::zenith, &PolarLight::horizon,
                            &PolarLight::haze, &PolarLight::sun, &PolarLight::aurora}) {
        mixed.*part = mix(from.*part, to.*part, share);
    }
    return mixed;
}

// Streaks of light that come and go just above the water, within an area of that width and depth.
ParticleSystem& addGlints(Node& parent, Vec3 centre, Vec2 area, float rate, Spread size) {
    return parent.addChild("Glints").setLocalPosition(centre).add<ParticleSystem>(
        ParticleSettings{.picture = Picture::load("worlds/ice/glint"),
                         .additive = true,
                         .sortingOrder = WATER_ORDER,
                         .prewarm = true,
                         .rate = rate,
                         .shape = EmitterShape::Box,
                         .box = {area.x, 0, area.y},
                         .lifetime = {0.8f, 1.6f},
                         .size = size,
                         .colorOverLife = Gradient::fadeInOut(0.5f)});
}

void addReflections(IceSky& sky, Node& parent, float scale) {
    constexpr float HEIGHT = 0.03f;
    Node& reflection = parent.addChild("Reflection").setScale(scale);
    sky.sunPath = &addGroundSprite(reflection, "SunPath", Picture::load("fx/glow"), WATER_ORDER);
    sky.sunPath->node().setLocalPosition({0, HEIGHT, 26});
    sky.sunPath->setSize({9, 48});
    sky.sunPath->additive = true;
    sky.glitter = &addGlints(reflection, {0, HEIGHT, 26}, {2.2f, 32}, 70, {0.4f, 1.3f});
    sky.glitter->settings.startColor = Color::white().withAlpha(0.65f);
    sky.ripples = &addGlints(reflection, {1.5f, HEIGHT, 13}, {18, 26}, 110, {0.4f, 1});
    // Ripples already on the water stay where they are when their emitter moves along with the
    // camera.
    sky.ripples->settings.space = ParticleSpace::World;
    sky.ripples->settings.startColor = Color::white().withAlpha(0.4f);
}

}  // namespace

void IceSky::show(const PolarLight& light) {
    // Kept up to date during a fade too, so that the next fade starts from what is on screen.
    shown_ = light;
    lighting->light.sun = light.sunlight;
    lighting->fog.color = light.haze.withAlpha(0.9f);
    sea->material().rim = mix(light.haze, light.zenith, 0.4f).withAlpha(0.8f);
    sea->material().emission = mix(light.haze, light.zenith, 0.5f).withAlpha(0.13f);
    sunPath->setColor(mix(light.sun, light.horizon, 0.5f).withAlpha(0.6f));
    glitter->setColor(light.sun);
    ripples->setColor(mix(light.horizon, light.ambient, 0.6f));
    backdropCamera->clearColor = light.zenith;
    // The horizon's colour thins out upward until the zenith, which is the clear colour behind it,
    // shows alone.
    gradient->cornerColors = {light.horizon, light.horizon, light.horizon.withAlpha(0), light.horizon.withAlpha(0)};
    stars->setAlpha(light.stars);
    sun->setColor(light.sun);
    sunGlow->setColor(light.sun.withAlpha(0.5f * light.sun.a));
    // Clouds give way to stars: at 0.15 stars their alpha is 0.51, and at 1 they are gone.
    clouds->setColor(mix(light.horizon, light.sun, 0.3f).withAlpha(0.6f * (1 - light.stars)));
    const Color summits = mix(light.ambient, light.horizon, 0.35f);
    mountains->cornerColors = {light.haze, light.haze, summits, summits};
    for (SpriteRenderer* aurora : auroras) aurora->setColor(light.aurora);
}

void IceSky::fadeTo(const PolarLight& light, float time) {
    tween::kill(*this);
    // The starting light is copied, because `show` overwrites `shown_` at each step and the blend
    // would otherwise start from its own last result.
    const auto blend = [this, from = shown_, light](float share) { show(mix(from, light, share)); };
    tween::value(*this, 0, 1, time, blend).ease(Ease::Linear);
}

void IceSky::lateUpdate() {
    Node& water = sea->node();
    const float period = SEA_PERIOD * water.scale().x;
    // The sea jumps by whole periods, which can't be seen because it repeats. At scale 1 the
    // period is 18, so a camera at z = 50 has the water at 54.
    const Vec3 nearestRepeat = glm::round(camera->node().position() / period) * period;
    water.setLocalPosition({nearestRepeat.x, water.localPosition().y, nearestRepeat.z});
    // Comes before the lines below, which depend on it: the sun hangs under this node, and its
    // place on screen gives the reflection its heading.
    node().setLocalY(horizonHeight());
    const bool isSkyInView = node().localPosition().y < backdropCamera->orthographicSize;
    // With the horizon above the upper edge of the view there is no sun to reflect, so the glitter
    // goes out.
    glitter->setAlpha(isSkyInView ? shown_.sun.a : 0);

    const Vec3 eye = camera->node().position();
    // The sun exists only in the backdrop's space. Its point on the screen is taken over into the
    // main camera's space, one unit deep, to get a direction from the eye.
    const Vec3 toSun = camera->screenToWorld(backdropCamera->worldToScreen(sun->node().position()), 1) - eye;
    Node& reflection = *sunPath->node().parent();
    reflection.setPosition({eye.x, water.position().y, eye.z});
    // A yaw measured from +z toward +x: equal x and z give 45 degrees. The sun's height plays no
    // part.
    reflection.setLocalAngles({0, glm::degrees(std::atan2(toSun.x, toSun.z)), 0});
}

// Where the line of sight grazes the curving sea.
float IceSky::horizonHeight() const {
    const float curve = -curvature->upDownSize * curvature->strength;
    const float eyeHeight = std::max(camera->node().position().y - sea->node().position().y, 0.0f);
    // Beyond `start` the sea drops by curve * (d - start)^2, and a line from the eye touches that
    // curve where eyeHeight = curve * (d^2 - start^2). With a start of 20 and eyeHeight / curve of
    // 41, d is 21. The curve must not be zero, since it divides here.
    const float distance = std::sqrt(curvature->start * curvature->start + eyeHeight / curve);
    const float dip = std::atan(2 * curve * (distance - curvature->start));
    const float pitch = glm::radians(camera->node().angles().x);
    // Turns the angle into the backdrop's units. A pitch equal to the dip puts the horizon at
    // mid-view, and half the field of view more puts it at the upper edge.
    return backdropCamera->orthographicSize * std::tan(pitch - dip) / std::tan(glm::radians(camera->fieldOfView / 2));
}

IceSky& buildIceSky(Node& parent, Camera& camera, const Mesh& sea, float scale) {
    Camera& backdropCamera = buildBackdropCamera(parent);
    auto& sky = backdropCamera.node().parent()->addChild("Sky").add<IceSky>();
    sky.camera = &camera;
    sky.backdropCamera = &backdropCamera;

    sky.lighting = &parent.add<Lighting>();
    sky.lighting->light.direction = {0.8f, -0.5f, 0.05f};
    sky.lighting->fog = {.start = 9 * scale, .end = 48 * scale};
    sky.curvature = &parent.add<WorldBend>();
    sky.curvature->start = 20 * scale;
    // Distances grow with the scale, so the bend is divided by it. The drop then grows in
    // proportion too, and an enlarged sea keeps the same outline.
    sky.curvature->upDownSize = -5.5f / scale;
    sky.sea = &parent.addChild("Sea").setLocalY(-SEA_DEPTH * scale).setScale(scale).add<MeshRenderer>(sea);

    addReflections(sky, parent, scale);

    // Counts up with each layer, so the order of the `add` calls is the order from back to front.
    int order = 0;
    const auto add = [&](const Picture& picture, Vec2 centre, Vec2 size) {
        auto& sprite =
            sky.node().addChild("Layer").setLocalPosition(Vec3(centre, 0)).add<SpriteRenderer>(picture, order++);
        sprite.setSize(size);
        return &sprite;
    };
    const auto load = [](const std::string& name) { return Picture::load("worlds/ice/" + name); };
    sky.gradient = add(load("glow"), {0, SKY_HEIGHT / 2 - 0.2f}, {8.2f, SKY_HEIGHT + 0.4f});
    sky.stars = add(Picture::load("worlds/landscape/stars"), {0, 1.9f}, {8.2f, 3.4f});
    sky.sunGlow = add(Picture::load("fx/glow"), SUN, Vec2(4.2f));
    sky.sun = add(load("sun"), SUN, Vec2(0.95f));
    for (SpriteRenderer* light : {sky.sunGlow, sky.sun}) {
        light->node().add<AnchorByWidth>(backdropCamera, AnchorDirection::Left, SUN.x);
    }
    // The two curtains are mirrored, set at different heights and given different sways, so that
    // they don't read as one picture used twice.
    for (const float side : {-1.0f, 1.0f}) {
        SpriteRenderer* aurora = add(load("aurora"), {0.5f * side, 1.75f + 0.3f * side}, {9.5f, 2.9f});
        aurora->additive = true;
        aurora->flipX = side > 0;
        aurora->node().add<Sway>(Vec3(0.35f * side, 0.08f, 0), 9 + 2 * side);
        sky.auroras.push_back(aurora);
    }
    sky.clouds = add(Picture::load("worlds/landscape/clouds"), {0, 1.15f}, {9, 1.7f});
    sky.clouds->node().add<Sway>(Vec3(0.4f, 0, 0), 40);
    sky.mountains = add(load("mountains"), {0, 0.42f}, {8.2f, 1.2f});
    return sky;
}
