/*
 * Runs a world of colour packs, with one landscape built per pack and a switch from one to
 * another. onCreate picks the assets of the current mode first, since landscapes, pools and
 * colours are read through them. Two indices carry the state: platforms, pieces and gates follow
 * renderingColorIndex, while the landscape follows currentColorIndex. A switch moves the first,
 * reveals its landscape, lets the second catch up and recolours the active platforms.
 * isSwitchingBackground keeps out another switch until the old landscape has faded and calls back.
 */
#include "worlds/pack/pack_director.h"

#include "core/game_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/rng.h"
#include "engine/tween/tween.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/track/completion_gate.h"
#include "gameplay/track/zigzag_platform.h"
#include "state/level_helper.h"
#include "worlds/scenery/theme_landscape.h"

namespace {

constexpr int PLATFORM_POOL_SIZE = 20;
constexpr int PIECE_POOL_SIZE = 10;
constexpr float FIRST_LEVEL_WITH_ANY_PACK = 2;

// Wraps a template so that each piece it builds carries the flag by which returnPlatformToPool
// later finds the right pool.
Prefab<ZigZagBridge> markedAs(bool isBridge, Prefab<ZigZagBridge> prefab) {
    return [isBridge, prefab = std::move(prefab)](Node& parent) -> ZigZagBridge& {
        ZigZagBridge& piece = prefab(parent);
        piece.isBridge = isBridge;
        return piece;
    };
}

}  // namespace

// Modes other than Hop and ZigZag count as Floating.
TrackFamily currentTrackFamily() {
    if (GameController::mode() == GameMode::Hop) return TrackFamily::Hop;
    return GameController::mode() == GameMode::ZigZag ? TrackFamily::ZigZag : TrackFamily::Floating;
}

// Hands out the slot itself, so that the scene's wiring can fill it through this reference.
Ref<GameModeAssetFactory>& PackDirector::assetsOf(TrackFamily family) {
    if (family == TrackFamily::Hop) return hopAssets;
    return family == TrackFamily::ZigZag ? zigzagAssets : floatingAssets;
}

void PackDirector::onCreate() {
    GameController::instance->setPlatformFactory(*this);
    // Has to be set before the landscapes are made and the first pack is chosen, for both read the
    // packs through it.
    assetFactory_ = assetsOf(currentTrackFamily()).get();
    for (const auto& assets : {floatingAssets, zigzagAssets, hopAssets}) {
        if (assets && assets.get() != assetFactory_) assets->node().destroy();
    }
    createLandscapes();
    chooseFirstPack();
    if (particleStar && !GameSetting::spaceDustFx()) particleStar->node().destroy();
    if (soundEnterGate && !GameSetting::sound()) soundEnterGate->destroy();
}

void PackDirector::onStart() {
    if (!GameModeInfo::isModeInvisible(GameController::mode())) return;
    // The alpha is cleared in the packs themselves, so a colour taken from them after this point
    // is see-through too, also after a switch.
    for (GradientPack& colorPack : assetFactory_->colorPacks) {
        colorPack.platformColor.fill.a = 0;
        colorPack.platformColor.outline.a = 0;
    }
}

void PackDirector::lateUpdate() {
    if (landscaleCamera->aspect() != fittedAspect_) fitLandscapes();
}

// Landscapes

void PackDirector::createLandscapes() {
    for (const GradientPack& colorPack : assetFactory_->colorPacks) {
        colorPack.bgFx.warmUp();
        // Pushed in pack order, so that one index serves both the pack and its landscape.
        listLandscape_.push_back(&instantiate(colorPack.prefabLandscape, *landscapeContainer));
        listLandscape_.back()->node().setActive(false).setLocalPosition(Vec3(0));
    }
    fitLandscapes();
}

void PackDirector::fitLandscapes() {
    fittedAspect_ = landscaleCamera->aspect();
    for (ThemeLandscape* landscape : listLandscape_) landscape->fitTo(landscaleCamera->viewSize());
}

int PackDirector::pickFirstPack() const {
    return LevelHelper::level() < FIRST_LEVEL_WITH_ANY_PACK ? 0 : rng::range(0, packCount());
}

void PackDirector::chooseFirstPack() {
    currentColorIndex = renderingColorIndex = pickFirstPack();
    showLandscape(currentColorIndex, ThemeLandscape::LANDSCAPE_SORTING_ORDER_HIGH);
    for (const auto& sprite : {bgFxSwitchingMask, bgFxSwitchingEmission}) {
        if (!sprite) continue;
        sprite->setColor(Color::white().withAlpha(0));
        // Only the zigzag family keeps these two sprites. Their alpha of 0 hides them until a
        // switch sets them to white.
        if (!isZigZag()) sprite->node().destroy();
    }
    updateGalaxyParticle();
    hideGates();
}

void PackDirector::showLandscape(int index, int sortingOrder) {
    ThemeLandscape& landscape = *listLandscape_[index];
    landscape.setSortingOrder(sortingOrder);
    // No fade and no callback: the landscape is there at once. During a switch it lies beneath the
    // old one, which fades away above it.
    landscape.show(0, nullptr);
    onLandscapeShown(landscape);
}

void PackDirector::hideGates() {
    for (const GradientPack& colorPack : assetFactory_->colorPacks) {
        if (colorPack.completionGate) colorPack.completionGate->doDisappear();
    }
}

// Pools

void PackDirector::initPlatformPool(Node& platformContainer) {
    // The pools are filled once; a later call changes nothing, even with another container.
    if (platformContainer_) return;
    platformContainer_ = &platformContainer;
    const auto makePlatform = [this](Node& parent) -> VirtualPlatform& {
        VirtualPlatform& platform = assetFactory_->prefabPlatform(parent);
        // Legs fetch their bridges and tails from this director's pools; platforms of other types
        // pass through unchanged.
        if (auto* leg = dynamic_cast<ZigZagPlatform*>(&platform)) leg->setBridgeFactory(*this);
        return platform;
    };
    platformPool_.fill(platformContainer, makePlatform, PLATFORM_POOL_SIZE);
    if (!isZigZag()) return;
    zigzagBridgePool_.fill(platformContainer, markedAs(true, assetFactory_->prefabZigZagBridge), PIECE_POOL_SIZE);
    zigzagTailPool_.fill(platformContainer, markedAs(false, assetFactory_->prefabZigZagTail), PIECE_POOL_SIZE);
}

VirtualPlatform& PackDirector::getAvailablePlatform() {
    VirtualPlatform& platform = platformPool_.take();
    // A reused platform may still wear the colour of an earlier pack, so it is coloured each time
    // it is taken.
    platform.setColor(pack(renderingColorIndex).platformColor);
    return platform;
}

ZigZagBridge& PackDirector::takePiece(Pool<ZigZagBridge>& pool) {
    ZigZagBridge& piece = pool.take();
    // Clears any turn left over from the piece's previous use.
    piece.node().setLocalAngles(Vec3(0));
    piece.setColor(pack(renderingColorIndex).platformColor);
    return piece;
}

void PackDirector::returnPlatformToPool(VirtualPlatform& platform) {
    if (platformPool_.holds(platform)) return;  // its pieces may be another's by now
    if (const auto* leg = dynamic_cast<ZigZagPlatform*>(&platform)) {
        for (ZigZagBridge* piece : {leg->bridge, leg->tail}) {
            // The flag set by markedAs decides the pool, not whether the leg held the piece as
            // bridge or tail. A leg may lack either.
            if (piece) (piece->isBridge ? zigzagBridgePool_ : zigzagTailPool_).give(*piece);
        }
    }
    platformPool_.give(platform);
}

// Events

void PackDirector::OnEvent(EnterNewLapEvent /*event*/) {
    if (soundEnterGate && GameSetting::sound()) soundEnterGate->play();
}

void PackDirector::OnEvent(UpdateSpeedEvent event) {
    for (const auto& particles : {particleStar, particleFog}) {
        // Lap 1 gives 2, lap 6 gives 3; there is no upper limit.
        if (particles) particles->settings.simulationSpeed = 2 + 0.2f * float(event.lapNumber - 1);
    }
}

void PackDirector::OnEvent(int code) {
    if (code == GameEvent::TAP_TO_START) {
        for (const auto& particles : {particleFog, particleStar}) {
            if (particles) particles->play();
        }
        isSwitchingBackground = false;
        // The clock starts with the run, so time spent before the first touch does not count
        // toward the first switch.
        lastTimeSwitchBackground_ = frame::time();
    } else if (code == GameEvent::CONTINUE_PLAYING || code == GameEvent::RESTART_GAME) {
        // Drops a pack that was drawn but not yet revealed, so that new platforms match the
        // landscape again.
        renderingColorIndex = currentColorIndex;
        hideGates();
    }
}

void PackDirector::OnEvent(BeatActionEvent event) {
    if (isSwitchDue(event.accuracy)) startRoutine(switchBackgroundNextFrame(1));
    // Flipping between 0 and 1 covers the distance without letting the node drift away.
    if (particleBeat) particleBeat->node().setLocalZ(particleBeat->node().localPosition().z == 0 ? 1 : 0);
}

// The switch

bool PackDirector::isSwitchDue(BeatActionAccuracy accuracy) const {
    return accuracy == BeatActionAccuracy::Perfect && !isSwitchingBackground &&
           frame::time() - lastTimeSwitchBackground_ > bgUpdateInterval;
}

Routine PackDirector::switchBackgroundNextFrame(float time) {
    // The flag is still clear while this waits. If two routines are started before either runs,
    // the first switches and the second is turned away by the check in switchBackground.
    co_await nextFrame();
    switchBackground(time);
}

void PackDirector::switchBackground(float time) {
    if (isSwitchingBackground) return;
    isSwitchingBackground = true;
    lastTimeSwitchBackground_ = frame::time();
    drawNextPack();
    revealNextPack(time);
    if (!platformContainer_) return;
    // By now revealNextPack has moved currentColorIndex to the new pack. Inactive platforms are
    // skipped, as they are coloured when next taken from the pool.
    platformContainer_->forEach<VirtualPlatform>([&](VirtualPlatform& platform) {
        if (platform.node().isActive()) platform.doColor(pack(currentColorIndex).platformColor, time);
    });
}

void PackDirector::drawNextPack() {
    do {
        // Draws again until the pack differs: with three packs and 1 shown, only 0 or 2 ends the
        // loop. With a single pack the count check ends it after one draw, which would otherwise
        // repeat forever.
        renderingColorIndex = rng::range(0, packCount());
    } while (renderingColorIndex == currentColorIndex && packCount() > 1);
}

void PackDirector::revealNextPack(float time) {
    ThemeLandscape& leaving = *listLandscape_[currentColorIndex];
    leaving.setSortingOrder(ThemeLandscape::LANDSCAPE_SORTING_ORDER_HIGH);
    leaving.hide(time, [this] { onSwitchingBackgroundComplete(); });
    showLandscape(renderingColorIndex, ThemeLandscape::LANDSCAPE_SORTING_ORDER_LOW);
    // Must come before the next line, while the two indices still tell the old pack from the new.
    announceSwitch(currentColorIndex, renderingColorIndex);
    currentColorIndex = renderingColorIndex;
    showSwitchingFx(currentColorIndex, time);
    updateGalaxyParticle();
}

void PackDirector::showSwitchingFx(int colorIndex, float time) {
    if (SpriteRenderer* mask = bgFxSwitchingMask.get()) {
        constexpr float START_SIZE = 0.3f;
        // Stops what is left of the last switch's tweens, which would otherwise go on changing the
        // size and alpha set below.
        tween::kill(*mask);
        mask->sortingOrder = switchingMaskOrder;
        mask->setPicture(pack(colorIndex).bgFx);
        mask->setSize(Vec2(START_SIZE));
        mask->setColor(Color::white());
        tween::value(*mask, START_SIZE, 10, time, [mask](float size) {
            mask->setSize(Vec2(size));
        }).ease(Ease::OutSine);
        tween::fade(mask, 0, time).ease(Ease::Linear);
    }
    if (SpriteRenderer* flash = bgFxSwitchingEmission.get()) {
        flash->setColor(Color::white());
        flash->node().setScale(0.2f).setActive(true);
        // The flash takes 30% of the switch: 0.3 s when the mask takes 1 s.
        tween::scale(flash->node(), 6, 0.3f * time).ease(Ease::Linear);
        tween::fade(flash, 0, 0.3f * time).ease(Ease::Linear);
    }
}
