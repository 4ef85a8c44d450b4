// The one pointer and the few keys, as this frame sees them. Positions are window pixels from the bottom left.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/math.h"
#include "engine/scene/ref.h"

enum class Key { Back, Left, Right };

namespace input {

struct Pointer {
    Vec2 position{0};
    double pressMoment = 0;    // of the latest press, on the frame clock (frame::moment)
    double releaseMoment = 0;  // of the latest release, likewise
    bool isDown = false;
    bool wentDown = false;  // in this frame
    bool wentUp = false;    // in this frame; never in the same one as `wentDown`
    float wheel = 0;        // notches turned in this frame, positive away from the player
};

const Pointer& pointer();
bool wentDown(Key key);
/// For as long as the owner lives, no key reaches the game and the back key goes to `onBack`. The latest owner wins.
void captureKeys(const Tracked& owner, std::function<void()> onBack);

/// The moment of the latest press of that key in this frame.
double keyMoment(Key key);

// What the window, or a test, reports, with the moment at which it happened on the frame clock (frame::moment). It
// takes effect in the first frame whose moment is not before it: a report without a moment, in the next frame.
inline constexpr double AT_ONCE = -1e300;
/// How long before the frame that handles it a report may be dated: one from before a stall counts as this old.
inline constexpr double OLDEST_MOMENT = 4.0 / 60;
void reportMove(Vec2 position, double moment = AT_ONCE);
void reportPress(Vec2 position, double moment = AT_ONCE);
void reportRelease(Vec2 position, double moment = AT_ONCE);
void reportWheel(float notches);
void reportKey(Key key, double moment = AT_ONCE);

/// The loop's to call, with the moment of the frame that begins.
void beginFrame(double frameMoment);

/// The press or release that the frame of that moment will take, if any, with its moment as the frame will see it.
struct Change {
    Vec2 position;
    double moment;
};
std::optional<Change> nextChange(double frameMoment);

}  // namespace input
