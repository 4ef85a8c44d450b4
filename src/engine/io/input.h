// The one pointer and the few keys, as this frame sees them. Positions are window pixels from the bottom left.
#pragma once

#include <functional>

#include "engine/scene/math.h"
#include "engine/scene/ref.h"

enum class Key { Back, Left, Right };

namespace input {

struct Pointer {
    Vec2 position{0};
    bool isDown = false;
    bool wentDown = false;  // in this frame
    bool wentUp = false;    // in this frame; never in the same one as `wentDown`
    float wheel = 0;        // notches turned in this frame, positive away from the player
};

const Pointer& pointer();
bool wentDown(Key key);
/// For as long as the owner lives, no key reaches the game and the back key goes to `onBack`. The latest owner wins.
void captureKeys(const Tracked& owner, std::function<void()> onBack);

// What the window, or a test, reports. It takes effect at the start of the next frame.
void reportMove(Vec2 position);
void reportPress(Vec2 position);
void reportRelease(Vec2 position);
void reportWheel(float notches);
void reportKey(Key key);

/// The loop's to call.
void beginFrame();

}  // namespace input
