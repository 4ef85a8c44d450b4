// The two tutorials: the run that plays itself, and the guided first steps of each mode.
#include "core/game_setting.h"
#include "engine/scene/node.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/character/touch_receiver.h"
#include "gameplay/hud/tutorial.h"
#include "gameplay/rolling/game_controller_general.h"

namespace {

constexpr float HAND_LEAD_SEC = 0.18f;
constexpr int TUTORIAL_STEPS = 4;  // three guides and the ending

}  // namespace

void GameControllerGeneral::stepAutoplay() {
    if (!songClock_.isSongPlaying()) return;
    const float heard = songClock_.currentSongTime() - GameSetting::musicLatency();
    auto& [currentNoteIndex, tutorialNoteIndex, playedNoteIndex] = soundOnBeatData_;
    const float played = songClock_.currentSongTime();
    if (playedNoteIndex < noteCount() && played >= notes_.noteTime(playedNoteIndex)) {
        AutoplayNoteEvent::Trigger(frame::moment() - (played - notes_.noteTime(playedNoteIndex)) / songClock_.speed());
        ++playedNoteIndex;
    }
    if (currentNoteIndex < noteCount() && heard >= notes_.noteTime(currentNoteIndex)) {
        // The note came between frames: it is touched at its own moment, as a player's touch would be.
        const double moment = frame::moment() - (heard - notes_.noteTime(currentNoteIndex)) / songClock_.speed();
        ++currentNoteIndex;
        doPlayerJump(TouchReceiver::TOUCH_RIGHT, moment, float(frame::moment() - frame::STEP - moment));
    }
    if (tutorialNoteIndex < noteCount() && heard + HAND_LEAD_SEC >= notes_.noteTime(tutorialNoteIndex)) {
        ++tutorialNoteIndex;
        TutorialHandTapEvent::Trigger();
    }
}

bool GameControllerGeneral::willLaunchTutorial() const {
    return !playsItself_ && tutorial && kind_->guidesFirstSteps() && !Tutorial::checkTutorialAlreadyLaunched(mode());
}

// A step's bubble takes a frame's worth of building, so the steps are built with the scene and wait inactive.
void GameControllerGeneral::buildTutorialSteps() {
    if (!willLaunchTutorial()) return;
    tutorialSteps_.buildAhead(tutorial, TUTORIAL_STEPS);
}

void GameControllerGeneral::checkToLaunchTutorial() {
    if (playsItself_ || !tutorial || !kind_->guidesFirstSteps()) return;
    if (Tutorial::checkTutorialAlreadyLaunched(mode())) {
        tutorial = nullptr;
        return;
    }
    tutorialSteps_.launch();
    createTutorial(track_.note());
}

// A song may have fewer notes than the tutorial has steps.
void GameControllerGeneral::stepTutorial() {
    createTutorial(track_.note() == 0 ? std::numeric_limits<int>::max() : track_.note());
}

void GameControllerGeneral::createTutorial(int step) {
    const LaidPlatform& current = *track_.current();
    const Vec3 point = current.perfectPoint.value_or(Vec3(0, 0, current.endZ));
    const float timeToPoint = runnerMotion_.secondsTo(point);

    Tutorial& guide = tutorialSteps_.show(tutorial);
    const Vec3 offset = kind_->guideOffset(track_.next() ? track_.next()->data.direction : 1);
    guide.node().setPosition(point + offset);
    guide.side = offset.x;
    guide.destroyDelayed(timeToPoint + 2);

    if (step >= std::ssize(guide.textGuides)) {
        guide.showTextEnding();
        touches_.releaseLockJump();
        tutorialSteps_.end();
        Tutorial::setTutorialAlreadyLaunched(mode());
        return;
    }
    guide.showTextGuide(step, timeToPoint - 0.3f);
    lockJumpWithDuration(timeToPoint - 0.2f);
    if (current.perfectPoint) callLater(timeToPoint - 0.02f, [this, step] { pauseForTutorial(step); });
}

void GameControllerGeneral::pauseForTutorial(int noteIndex) {
    if (!isPlaying() || track_.note() != noteIndex || player->isJumping()) return;
    touches_.releaseLockJump();  // nothing else could, once the tweens are paused
    tutorialSteps_.waitForTouch();
    pauseGame();
}

void GameControllerGeneral::abandonTutorial() {
    tutorialSteps_.abandon();
}
