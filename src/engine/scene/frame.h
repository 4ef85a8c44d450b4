// Game time. It moves in whole frames, so play is the same on every display.
#pragma once

#include <cstdint>
#include <string_view>

namespace frame {

inline constexpr int RATE = 60;
/// The length of every frame in seconds, whatever the time scale.
inline constexpr float STEP = 1.0f / RATE;

/// Frames begun since the launch.
int64_t count();
/// Seconds of game time in this frame: `STEP` times the time scale.
float delta();
/// Seconds of game time since the launch.
double time();
/// Frames begun since the launch over `RATE`: game time whatever the time scale. It moves only as frames run, and is
/// no reading of the machine's clock (for that, `monotonicSeconds`).
double unscaledTime();
/// The moment on the clock that this frame stands for, in seconds: the sounds that it starts begin then, what it leaves
/// on screen is shown then, and it handles the touches that came up to then. One frame before `unscaledTime`.
double moment();

/// 0 while any `Stillness` holds the time still, else 1. Only those say why it stands.
float timeScale();

/// One reason for game time to stand still, such as a paused run or an ad on screen. Its owner alone holds it, so each
/// reason has one writer; the time runs again once no reason holds it.
class Stillness {
public:
    /// `why` names the reason in trace lines.
    explicit Stillness(std::string_view why) : why_(why) {}
    ~Stillness() { release(); }
    Stillness(const Stillness&) = delete;
    Stillness& operator=(const Stillness&) = delete;

    void hold();
    void release();
    bool isHeld() const { return isHeld_; }

private:
    std::string_view why_;
    bool isHeld_ = false;
};

/// Begins the next frame. The loop's to call.
void advance();

}  // namespace frame
