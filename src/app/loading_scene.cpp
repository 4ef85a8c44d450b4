/*
 * Reads and raises the stored launch count on creation, then lets a routine wait out the title and
 * choose the next scene. The count has to be read first, since both the wait and the choice depend
 * on it.
 */
#include "app/loading_scene.h"

#include "core/device.h"
#include "core/saturating.h"
#include "engine/io/prefs.h"
#include "engine/scene/scenes.h"
#include "gameplay/run/chosen_run.h"
#include "music/song_loader.h"
#include "services/analytic_helper.h"
#include "state/scene_helper.h"

void LoadingScene::onCreate() {
    countSessionNumber();
    Device::initialize();
}

void LoadingScene::onStart() {
    startRoutine(leaveAfterTitle());
}

void LoadingScene::countSessionNumber() {
    const int sessions = prefs::getInt("num_sessions");
    // Judged by the count before it is raised: a stored 0 gives true and stores 1, so the next
    // launch reads 1 and gets false.
    isFirstSession_ = sessions == 0;
    prefs::setInt("num_sessions", saturatingAdd(sessions, 1));
}

Routine LoadingScene::leaveAfterTitle() {
    co_await seconds(isFirstSession_ ? 3 : 1.5f);
    // The emptiness check also protects front() in enterTutorial. A first launch without songs
    // still waits 3 s, then goes home.
    if (isFirstSession_ && !SongData::listSong().empty()) {
        co_await enterTutorial();
    } else {
        enterGame();
    }
}

void LoadingScene::enterGame() {
    scenes::load(SceneHelper::HOME_SCENE);
}

Routine LoadingScene::enterTutorial() {
    const SongRef song = SongData::listSong().front();
    SongLoader& loader = SongLoader::instance();
    loader.loadSong(song, [song] {
        ChosenRun::openTutorial(song, 0);
        AnalyticHelper::logEventStartTutorial("first_session");
    });

    // A load that fails or is cancelled never calls back, and must not strand the player here.
    while (loader.isLoading()) co_await nextFrame();
    if (!loader.songData()) enterGame();
}
