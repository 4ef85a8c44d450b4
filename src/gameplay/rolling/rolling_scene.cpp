/*
 * Builds the node tree of a rolling run under `root` and wires its parts into the controller. The
 * player with its camera and the destroyer hang beneath the runner and are carried along by it,
 * while the platform container is the runner's sibling, so the runner's motion does not shift it.
 * The returned struct holds references only, so it is good for as long as the nodes and components
 * behind it live.
 */
#include "gameplay/rolling/rolling_scene.h"

#include "engine/render/camera.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/character/touch_receiver.h"
#include "gameplay/effects/run_effects.h"
#include "gameplay/hud/ingame_canvas.h"
#include "gameplay/hud/tutorial.h"
#include "gameplay/rolling/game_controller_general.h"
#include "gameplay/track/pick_ups.h"
#include "gameplay/track/triggers.h"

namespace {

RollingPlayer& buildRollingPlayer(Node& runner) {
    Node& node = runner.addChild("RollingPlayer");
    auto& player = node.add<RollingPlayer>();
    player.playerCamera = &node.addChild("CameraRig").addChild("PlayerCamera").add<Camera>();
    player.playerCamera->layers = layerMask(0);
    return player;
}

// A wall across all lanes, beyond what the zigzag camera sees when it has turned round.
Node& buildPlatformDestroyer(Node& runner) {
    // Eight units behind the runner; as the runner's child it keeps that distance while the runner
    // moves.
    Node& node = runner.addChild("PlatformDestroyer").setLocalZ(-8);
    node.add<PlatformDestroyer>();
    node.add<BoxCollider>(Vec3(100'000, 20, 0.2f));
    return node;
}

}  // namespace

RollingScene buildRollingScene(Node& root) {
    // The controller comes last: it uses all the others when it is created.
    Node& runner = root.addChild("Runner");
    RollingPlayer& player = buildRollingPlayer(runner);
    Node& destroyer = buildPlatformDestroyer(runner);
    auto& stars = buildPickUpPooler(root, IngameFloatingItem::ItemType::Star);
    auto& gems = buildPickUpPooler(root, IngameFloatingItem::ItemType::Gem);
    auto& appearance = buildAppearanceParticle(root);
    auto& arrow = buildFxArrow(root);
    auto& firework = buildFirework(root);
    buildTouchReceiver(root);
    auto& hud = buildIngameCanvas(root);

    auto& controller = root.addChild("GameController").add<GameControllerGeneral>();
    controller.runner = &runner;
    controller.player = &player;
    controller.platformContainer = &root.addChild("PlatformContainer");
    controller.starPooler = &stars;
    controller.gemPooler = &gems;
    controller.runnerAppearanceParticle = &appearance;
    controller.fxArrow = &arrow;
    controller.fxFirework = &firework;
    controller.ingameCanvas = &hud;
    // The builder is handed over uncalled, so wiring the scene shows no tutorial by itself.
    controller.tutorial = buildTutorial;
    return {controller, runner, player, *player.playerCamera, destroyer};
}
