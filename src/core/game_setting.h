// The player's settings, saved as they change, and the tuning constants of the hop mode.
#pragma once

// Holds eight on/off switches and one latency as state shared by the whole program, beside
// constants fixed at compile time. initSetting loads the switches from the preference store, and
// until it runs each reads as on. A setter changes the value in memory and in the store together,
// so the switch getters read memory alone.
class GameSetting {
public:
    struct MinMax {
        float min;
        float max;
    };

    static constexpr float BALL_SPEED = 15;
    static constexpr float FINGER_SPEED = 30;
    static constexpr float FINGER_SENSITIVITY = 4;
    static constexpr float CAMERA_FOLLOW_SPEED = 0.05f;
    static constexpr float JUMP_HEIGHT = 5;
    static constexpr float UP_SPEED_MAX = 1.2f;
    static constexpr int UP_SPEED_SCORE = 30;
    static constexpr float SWITCH_COLOR_DURATION = 1.5f;
    static constexpr float DEFAULT_BPM = 100;

    static constexpr float TILE_SPAN = 9;
    static constexpr float TILE_SIZE = 4.3f;
    static constexpr float TILE_MAX_SIZE = 5;
    static constexpr float TILE_MIN_SIZE = 2;
    static constexpr float TILE_SAG = 1;
    static constexpr float TILE_MOVING_TIME = 1.2f;
    static constexpr int TILE_TOTAL = 6;
    static constexpr float TILE_DELTA_SIZE = 0.2f;
    static constexpr float TILE_PERFECT_SIZE = 1.2f;
    static constexpr int TILE_PERFECT_TRIGGER = 6;
    static constexpr int TILE_BAD_TRIGGER = 6;
    static constexpr int TILE_MOVING_MAX_NUMBER = 10;

    static constexpr int DISTANCE_INTERVAL = 30;
    static constexpr MinMax DISTANCE_MINMAX1{1, 2};
    static constexpr MinMax DISTANCE_MINMAX2{1, 3};
    static constexpr MinMax DISTANCE_MINMAX3{1, 3.5f};
    static constexpr MinMax DISTANCE_MINMAX4{1, 4};

    // Also forgets the latency held in memory, so the next musicLatency call goes back to the
    // store.
    static void initSetting();
    // No setting is tuned remotely at present.
    static void reinitWithRemoteConfig() {}

    static bool trailFx();
    static bool perfectCounter();
    static bool showProgressBar();
    static bool fillProgressFx();
    static bool spaceDustFx();
    static bool jumpingFx();
    static bool sound();  // effects only, never the music
    static bool autoPreview();
    // A stored latency above this is passed over for the device's, and one corrected for the lead
    // is clamped to it: 0.48 saved under no lead, read under a lead of 0.05, gives 0.5 and not
    // 0.53.
    static constexpr float MAX_LATENCY = 0.5f;  // seconds; the most that the calibration sets
    static float musicLatency();                // seconds

    static void setTrailFxSetting(bool on);
    static void setPerfectCounterSetting(bool on);
    static void setShowProgressBarSetting(bool on);
    static void setFillProgressFx(bool on);
    static void setSpaceDustFx(bool on);
    static void setJumpingFx(bool on);
    static void setSoundSetting(bool on);
    static void setAutoPreview(bool on);
    // Saves the sound's present lead too, which musicLatency needs to correct the value if the
    // lead changes later.
    static void setMusicLatency(float seconds);
};
