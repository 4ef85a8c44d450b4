/*
 * Holds the one chosen run between the scene that picks it and the play scene, and opens the scene
 * that suits it.
 */
#include "gameplay/run/chosen_run.h"

#include "engine/scene/scenes.h"
#include "state/scene_helper.h"

namespace {

ChosenRun chosen;

}  // namespace

ChosenRun ChosenRun::of(SongRef song, GameMode mode, RunKind kind) {
    // The mode must have a row, as the result of find is dereferenced unchecked.
    return {.song = std::move(song), .rules = *GameModeInfo::find(mode), .kind = kind};
}

const ChosenRun& ChosenRun::next() {
    return chosen;
}

void ChosenRun::choose(ChosenRun run) {
    chosen = std::move(run);
}

void ChosenRun::open(ChosenRun run, float transitionSeconds) {
    // The name is worked out before run is moved from.
    const std::string scene =
        run.playsItself() ? SceneHelper::TUTORIAL_SCENE : SceneHelper::getSceneByTheme(run.mode());
    choose(std::move(run));
    if (transitionSeconds > 0) return SceneHelper::performSceneTransition(scene, transitionSeconds);
    scenes::load(scene);
}

void ChosenRun::openTutorial(SongRef song, float transitionSeconds) {
    open(of(std::move(song), GameMode::Normal, RunKind::Tutorial), transitionSeconds);
}
