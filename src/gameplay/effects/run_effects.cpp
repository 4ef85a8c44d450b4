/*
 * Puts together the appearance light, the waiting arrows and the firework from the burst pieces,
 * then changes their timing to fit. The appearance and the firework each have a parent system that
 * serves to play the layers under it. All three are returned inactive, so their nodes must be
 * activated before they can be seen.
 */
#include "gameplay/effects/run_effects.h"

#include "engine/scene/node.h"
#include "gameplay/effects/bursts.h"
#include "platform/palette.h"

namespace {

constexpr Color SKY_BLUE = Color::hex(0x6FC8FF);
constexpr Color UNSEEN = Color::white().withAlpha(0);

void addRocket(Node& parent, Vec3 place, Color color, float period) {
    ParticleSettings streaks = bursts::sparks(color, 56, 0.9f, 11, 1.5f);
    streaks.picture = Picture::load("fx/glow");
    streaks.size = {0.9f, 1.4f};
    streaks.stretch = 0.22f;
    streaks.gravity = {0, -4, 0};

    Node& rocket = parent.addChild("Rocket").setLocalPosition(place);
    // Each layer repeats with the rocket's period. The longest life, 1.8 s, spans at most two
    // bursts of the shortest period, 1.3 s, well within the room for four.
    for (ParticleSettings part : {bursts::flash(color, 22, 0.5f), streaks, bursts::sparks(color, 28, 2.6f, 12, 1.8f)}) {
        part.loop = true;
        part.duration = period;
        addParticles(rocket, "Burst", part).bends = false;
    }
}

}  // namespace

ParticleSystem& buildAppearanceParticle(Node& parent) {
    constexpr float GATHERING = 0.8f;
    constexpr float LENGTH = 1.4f;
    // Curves run over a particle's life from 0 to 1, so the burst at 0.8 s of 1.4 s falls at about
    // 0.57. The core and the wave share it and must both live for LENGTH to peak together.
    constexpr float PEAK = GATHERING / LENGTH;
    constexpr float HEIGHT = 0.16f;

    // With a count of 0 there is no burst and no room, so the rate and the limit are set below:
    // 100 a second for 0.45 s makes 45 motes, within 48.
    ParticleSettings motes = bursts::of("fx/spark", 0, palette::mint, {0.12f, 0.26f}, 0.4f);
    motes.otherStartColor = Color::white();
    motes.maxParticles = 48;
    motes.rate = 100;
    // Motes live 0.4 s, so the last ones go out at about 0.85 s, just as the core peaks.
    motes.duration = GATHERING - 0.35f;
    motes.shape = EmitterShape::Sphere;
    motes.radius = 1;
    motes.thickness = 0;
    // Negative speed draws them inward: 2.4 * 0.4 = 0.96, which ends just short of the centre of a
    // sphere of radius 1.
    motes.speed = -2.4f;
    motes.colorOverLife = Gradient::fadeInOut();

    ParticleSettings core = bursts::flash(mix(palette::mint, Color::white(), 0.6f), 2.2f, LENGTH);
    core.sizeOverLife = {{0, 0}, {PEAK - 0.06f, 0.35f}, {PEAK, 1}, {1, 0.5f}};
    core.colorOverLife = {{PEAK, Color::white()}, {1, UNSEEN}};

    ParticleSettings wave = bursts::ring(palette::mint, 2, LENGTH);
    wave.faceCamera = false;
    // The ring closes in until the peak, then springs outward.
    wave.sizeOverLife = {{0, 0.7f}, {PEAK, 0.08f}, {PEAK + 0.12f, 0.7f}, {1, 1}};
    wave.colorOverLife = {{0, UNSEEN}, {PEAK, Color::white()}, {1, UNSEEN}};

    ParticleSystem& fx = addParticles(parent, "AppearanceParticle", {.playOnEnable = false, .loop = false});
    addParticles(fx.node(), "Motes", motes).node().setLocalY(HEIGHT);
    addParticles(fx.node(), "Core", core).node().setLocalY(HEIGHT);
    addParticles(fx.node(), "Wave", wave).node().setLocalY(0.02f).setLocalAngles({90, 0, 0});
    fx.node().setActive(false);
    return fx;
}

FxArrow& buildFxArrow(Node& parent) {
    ParticleSettings chevrons = bursts::of("icons/next", 1, palette::mint, 0.55f, 1.5f);
    chevrons.loop = true;
    chevrons.duration = 0.4f;
    // One chevron every 0.4 s that lives 1.5 s makes four at a time at most.
    chevrons.maxParticles = 8;
    chevrons.faceCamera = false;
    chevrons.rotation = 90;
    chevrons.gravity = {0, 0, 4};  // they lie flat, so the emitter points down and cannot launch them
    chevrons.drag = 2;
    chevrons.colorOverLife = Gradient::fadeInOut(0.35f);

    auto& arrow = parent.addChild("FxArrow").setActive(false).add<FxArrow>();
    arrow.fx = &addParticles(arrow.node(), "Chevrons", chevrons);
    arrow.fx->node().setLocalY(0.02f).setLocalAngles({90, 0, 0});
    return arrow;
}

ParticleSystem& buildFirework(Node& parent) {
    ParticleSystem& fx = addParticles(parent, "Firework", {.playOnEnable = false, .loop = false});
    // The four periods differ, so the rockets fall out of step and the sky does not flash in
    // unison.
    addRocket(fx.node(), {-11, 19, 0}, palette::gold, 1.3f);
    addRocket(fx.node(), {12, 14, 0}, palette::rose, 1.7f);
    addRocket(fx.node(), {-8, 0, 0}, SKY_BLUE, 2.1f);
    addRocket(fx.node(), {10, -6, 0}, palette::mint, 1.5f);
    fx.node().setActive(false);
    return fx;
}
