/*
 * Adds to PackDirector what the two landscapes do differently: when a pack changes, and which
 * particles take its colours. The desert's change at a gate takes two events outside the zigzag
 * mode: the gate's spawn draws the next pack, and the new lap reveals it.
 */
#include "worlds/landscape/landscape_directors.h"

#include "engine/render/particle_system.h"
#include "engine/scene/rng.h"
#include "worlds/scenery/theme_landscape.h"

void LandscapeDirector::setRandomFlipX(ThemeLandscape& landscape) {
    // Only the sign of x can change, so the size survives repeated calls, and a second -1 turns
    // the scenery back.
    landscape.node().setScale(landscape.node().scale() * Vec3(rng::sign(), 1, 1));
}

void LandscapeDirector::updateGalaxyParticle() {
    if (particleFog) particleFog->settings.startColor = pack(currentColorIndex).fogColor;
    if (particleStar) particleStar->settings.startColor = pack(currentColorIndex).starColor;
}

void Theme4Director::onCreate() {
    // The overrides below test `particleStar` to learn whether this mode kept the stars.
    if (const auto& unused = isZigZag() ? particleStar : particleBeat) unused->node().destroy();
    bgUpdateInterval = isZigZag() ? BG_UPDATE_INTERVAL_ZIGZAG : bgUpdateIntervalFloating;
    PackDirector::onCreate();
}

void Theme4Director::OnEvent(UpdateSpeedEvent event) {
    if (particleStar) PackDirector::OnEvent(event);
}

void Theme4Director::updateGalaxyParticle() {
    if (particleStar) LandscapeDirector::updateGalaxyParticle();
}

void Theme5Director::OnEvent(EnterNewLapEvent event) {
    constexpr float TIME = 1.8f;
    if (isZigZag()) {
        isSwitchingBackground = false;
        switchBackground(TIME);
    } else {
        // Relies on the pack drawn when the gate spawned.
        revealNextPack(TIME);  // the platforms beyond the gate wear it already
    }
    PackDirector::OnEvent(event);
}

void Theme5Director::OnEvent(int code) {
    PackDirector::OnEvent(code);
    if (code != GameEvent::SPAWN_COMPLETION_GATE) return;
    isSwitchingBackground = true;
    // Drawn now rather than at the lap, so that platforms laid beyond the gate can already wear
    // it.
    if (!isZigZag()) drawNextPack();
}

void Theme5Director::OnEvent(UpdateStarCount event) {
    if (event.stars <= 2) switchBackground(1.5f);
}

void Theme5Director::OnEvent(BeatActionEvent event) {
    if (isZigZag() && isSwitchDue(event.accuracy)) switchBackground(0.9f);
}
