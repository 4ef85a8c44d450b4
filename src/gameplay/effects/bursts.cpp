/*
 * Makes particle settings by layers: of() sets up a single burst that does not start by itself,
 * and ring(), flash() and sparks() change its curves and motion. Callers may change the result
 * again before they hand it to addParticles().
 */
#include "gameplay/effects/bursts.h"

#include "engine/scene/node.h"

namespace bursts {

ParticleSettings of(std::string_view picture, int count, Color color, Spread size, Spread lifetime) {
    // The limit leaves room for four bursts at once. A count of 0 leaves no room at all, so a
    // caller that emits at a rate must set maxParticles too.
    return {.picture = Picture::load(picture),
            .sortingOrder = EFFECT_ORDER,
            .playOnEnable = false,
            .loop = false,
            .maxParticles = 4 * count,
            .burst = count,
            .lifetime = lifetime,
            .size = size,
            .startColor = color,
            .colorOverLife = {{0.4f, Color::white()}, {1, Color::white().withAlpha(0)}}};
}

ParticleSettings ring(Color color, float size, float lifetime) {
    ParticleSettings settings = of("fx/ring", 1, color, size, lifetime);
    settings.sizeOverLife = {{0, 0.15f}, {0.2f, 0.6f}, {0.5f, 0.87f}, {1, 1}};
    settings.colorOverLife = Gradient::fadeOut();
    return settings;
}

ParticleSettings flash(Color color, float size, float lifetime) {
    ParticleSettings settings = of("fx/glow", 1, color, size, lifetime);
    settings.additive = true;
    settings.sizeOverLife = {{0, 0.5f}, {0.2f, 1}};
    settings.colorOverLife = Gradient::fadeOut();
    return settings;
}

ParticleSettings sparks(Color color, int count, float size, float reach, float lifetime) {
    ParticleSettings settings = of("fx/spark", count, color, {size / 2, size}, {0.6f * lifetime, lifetime});
    settings.otherStartColor = mix(color, Color::white(), 0.7f);
    settings.shape = EmitterShape::Sphere;
    // Drag in proportion to speed ends a flight after speed / drag, hence the factor in the speeds
    // below. For reach 11 and lifetime 1.5, drag is 2 and speeds run from 11 to 24.2, which gives
    // ways of 5.5 to 12.1.
    settings.drag = 3 / lifetime;
    settings.speed = {0.5f * reach * settings.drag, 1.1f * reach * settings.drag};
    settings.spin = {-120, 120};
    settings.sizeOverLife = {{0.4f, 1}, {1, 0.3f}};
    return settings;
}

}  // namespace bursts

ParticleSystem& addParticles(Node& parent, std::string name, ParticleSettings settings) {
    return parent.addChild(std::move(name)).add<ParticleSystem>(std::move(settings));
}
