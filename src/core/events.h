// Every record that travels on the event bus, and the game-flow codes of the `int` channel.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "core/event_manager.h"
#include "engine/scene/frame.h"

// Raised as bare integers: EventManager::TriggerEvent(GameEvent::TAP_TO_START). Listeners ignore the codes they
// don't handle.
struct GameEvent {
    static constexpr int ENTER_COMPLETION_GATE = 100;
    static constexpr int TAP_TO_START = 101;
    static constexpr int COLLECT_STAR = 102;
    static constexpr int COLLECT_GEM = 103;
    static constexpr int CONTINUE_PLAYING = 104;
    static constexpr int GAME_ENDED = 105;
    static constexpr int RESTART_GAME = 106;
    static constexpr int SPAWN_COMPLETION_GATE = 107;
    static constexpr int PAUSE_GAME = 108;
    static constexpr int RESUME_GAME = 109;
};

// During a run.

enum class BeatActionAccuracy { Miss, Great, Perfect };

// A moment is seconds on the frame clock (frame::moment). Unsaid, it is that of the frame being run.
struct BeatActionEvent {
    BeatActionAccuracy accuracy = BeatActionAccuracy::Miss;
    double moment = 0;  // of the touch or landing that was judged
    static void Trigger(BeatActionAccuracy accuracy, double moment = frame::moment()) {
        EventManager::TriggerEvent(BeatActionEvent{accuracy, moment});
    }
};

struct EnterNewLapEvent {
    int lapNumber = 0;  // the lap now begun: 2 for the first repeat
    static void Trigger(int lapNumber) { EventManager::TriggerEvent(EnterNewLapEvent{lapNumber}); }
};

struct UpdateSpeedEvent {
    int lapNumber = 0;  // the lap whose speed is now set
    static void Trigger(int lapNumber) { EventManager::TriggerEvent(UpdateSpeedEvent{lapNumber}); }
};

struct UpdateStarCount {
    int stars = 0;  // collected so far in the run
    static void Trigger(int stars) { EventManager::TriggerEvent(UpdateStarCount{stars}); }
};

struct SwitchBackgroundEvent {
    int current = 0;  // the colour pack being left
    int next = 0;
    static void Trigger(int current, int next) { EventManager::TriggerEvent(SwitchBackgroundEvent{current, next}); }
};

struct TouchScreenSideEvent {
    int side = 0;       // -1 left half, 1 right half
    double moment = 0;  // of the touch itself, which may lie between frames
    static void Trigger(int side, double moment = frame::moment()) {
        EventManager::TriggerEvent(TouchScreenSideEvent{side, moment});
    }
};

struct TouchScreenPositionEvent {
    glm::vec3 worldPosition{};
    static void Trigger(glm::vec3 worldPosition) {
        EventManager::TriggerEvent(TouchScreenPositionEvent{worldPosition});
    }
};

struct TutorialHandTapEvent {
    static void Trigger() { EventManager::TriggerEvent(TutorialHandTapEvent{}); }
};

// A run that plays itself reaches a note in the music as it is played, one latency before that note is heard and
// jumped on: a sound that answers the note is heard on it when it is played at this moment.
struct AutoplayNoteEvent {
    double moment = 0;  // on the frame clock
    static void Trigger(double moment) { EventManager::TriggerEvent(AutoplayNoteEvent{moment}); }
};

// The song preview.

struct PreviewBeatEvent {
    static void Trigger() { EventManager::TriggerEvent(PreviewBeatEvent{}); }
};

struct SeekMusicEvent {
    float percent = 0;  // 0 to 1 along the preview
};

// The player.

struct GemChangedEvent {};
struct XpChangedEvent {};
struct MagicBoxChangedEvent {};
struct ClaimDailyReward {};
struct UpdateStickerEvent {};
struct LoggedInEvent {};
struct ChangeLanguageEvent {};
struct UpdateCloudRecordEvent {};
// A song's best in a mode, and its stars, changed on the device.
struct SongRecordChangedEvent {
    std::string songId;
};

// Ads.

struct RewardAdReadyEvent {};
struct InterstitialAdReadyEvent {};

// The challenge.

enum class ChallengeEndingEventType { Remain5Min, Ended };

struct ChallengeEndingEvent {
    ChallengeEndingEventType eventType = ChallengeEndingEventType::Remain5Min;
};

struct ChallengeDisabledEvent {};
struct UpdateChallengeLBEvent {};
