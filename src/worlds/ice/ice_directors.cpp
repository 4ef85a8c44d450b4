/*
 * Runs the ice sea in answer to game events: it pools platforms, hands out gates, starts and stops
 * the field of floes and fades the ambient light. setUp must come first, since it registers the
 * factory and gives the field its two nodes. Changes of light pass through one lock, which is held
 * during a fade and from a gate's appearance until the lap begins.
 */
#include "worlds/ice/ice_directors.h"

#include "core/collection_x.h"
#include "core/game_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/track/completion_gate.h"
#include "state/level_helper.h"
#include "worlds/ice/ice_field.h"
#include "worlds/ice/ice_platform.h"

namespace {

constexpr int PLATFORM_POOL_SIZE = 20;
constexpr float LAST_LEVEL_WITH_FIRST_COLOR = 2;

}  // namespace

void IceDirector::setUp(Node& fieldLeader, Node& fieldEnd) {
    GameController::instance->setPlatformFactory(*this);
    // Levels 1 and 2 keep the index as it was set; from level 3 on it is drawn at random.
    if (LevelHelper::level() > LAST_LEVEL_WITH_FIRST_COLOR)
        currentColorIndex = rng::range(0, int(ambientColors.size()));
    hideGates();
    iceFactory->init(fieldLeader, fieldEnd);
    if (particleSnow && !GameSetting::spaceDustFx()) particleSnow->node().destroy();
    if (soundEnterGate && !GameSetting::sound()) soundEnterGate->node().destroy();
}

void IceDirector::initPlatformPool(Node& platformContainer) {
    if (!platformPool_.isFilled()) platformPool_.fill(platformContainer, prefabPlatform, PLATFORM_POOL_SIZE);
}

VirtualPlatform& IceDirector::getAvailablePlatform() {
    return platformPool_.take();
}

CompletionGate& IceDirector::getCompletionGate() {
    return *CollectionX::sampleOne(completionGates);
}

void IceDirector::hideGates() {
    for (CompletionGate* gate : completionGates) gate->doDisappear();
}

void IceDirector::OnEvent(EnterNewLapEvent /*event*/) {
    // The lock taken when the gate appeared must go first, or switchLightColor would return at
    // once and the lap would bring no new light.
    releaseLight();
    switchLightColor(1.8f);
    if (soundEnterGate && GameSetting::sound()) soundEnterGate->play();
}

void IceDirector::OnEvent(UpdateSpeedEvent event) {
    // Lap 1 snows at normal speed, lap 6 at 1 + 0.2 * 5 = 2.
    if (particleSnow) particleSnow->settings.simulationSpeed = 1 + 0.2f * float(event.lapNumber - 1);
}

void IceDirector::OnEvent(int code) {
    switch (code) {
        case GameEvent::TAP_TO_START:
            iceFactory->startSpawning();
            releaseLight();
            lastTimeSwitchBackground_ = frame::time();
            break;
        case GameEvent::CONTINUE_PLAYING: hideGates(); break;
        case GameEvent::RESTART_GAME:
            hideGates();
            iceFactory->reset();
            break;
        case GameEvent::GAME_ENDED: iceFactory->stopSpawning(); break;
        // Holds the light still until the lap starts, so a Perfect or a lost star cannot use up
        // its change.
        case GameEvent::SPAWN_COMPLETION_GATE: isSwitchingLightColor = isAwaitingLap_ = true; break;
    }
}

void IceDirector::OnEvent(UpdateStarCount event) {
    if (event.stars <= 2) switchLightColor(1.5f);
}

void IceDirector::OnEvent(BeatActionEvent event) {
    const bool isDue = frame::time() - lastTimeSwitchBackground_ > groundUpdateInterval;
    if (event.accuracy == BeatActionAccuracy::Perfect && isDue) switchLightColor(0.9f);
}

void IceDirector::releaseLight() {
    isSwitchingLightColor = isAwaitingLap_ = false;
}

void IceDirector::switchLightColor(float time) {
    if (isSwitchingLightColor) return;
    isSwitchingLightColor = true;
    lastTimeSwitchBackground_ = frame::time();
    const int colorCount = int(ambientColors.size());
    // The step is never 0 or a full round: with 5 colours and index 3 it leads to 4, 0, 1 or 2.
    // The list must not be empty, as its size is the divisor.
    currentColorIndex = (currentColorIndex + rng::range(1, colorCount)) % colorCount;  // any other

    const auto setAmbient = [this](Color color) { lighting->light.ambient = color; };
    // releaseLight can open the lock during a fade. The old fade must then end here, or it would
    // fight over the light with the new one.
    tween::kill(tweenId);
    // Starting from the present light avoids a jump when a fade was cut short. On completion the
    // lock takes the value of isAwaitingLap_, so a gate that appeared meanwhile keeps it shut.
    tween::value(*this, lighting->light.ambient, ambientColors[currentColorIndex], time, setAmbient)
        .ease(Ease::Linear)
        .id(tweenId)
        .onComplete([this] { isSwitchingLightColor = isAwaitingLap_; });
    if (onLightChange) onLightChange(currentColorIndex, time);
}

void Theme3Director::onCreate() {
    const bool isInvisible = GameModeInfo::isModeInvisible(GameController::mode());
    // The old prefab is moved into the new one, which calls it and then sets the material. This
    // has to precede the filling of the pool, whose blocks would otherwise lack the mode's
    // material.
    prefabPlatform = [bare = std::move(prefabPlatform),
                      material = isInvisible ? materialInvisible : materialNormal](Node& parent) -> IcePlatform& {
        IcePlatform& block = bare(parent);
        block.cube->setMaterial(material);
        return block;
    };
    setUp(*runner, *platformDestroyer);
}

void Theme3Director::OnEvent(int code) {
    IceDirector::OnEvent(code);
    if (code == GameEvent::GAME_ENDED)
        scenes::root().forEach<IcePlatform>([](IcePlatform& block) { block.turnClear(); });
}
