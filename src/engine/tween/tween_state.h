// What a tween holds while it runs. Private to the tween library.
#pragma once

#include <optional>

#include "engine/tween/tween.h"

struct TweenState {
    /// Takes an idle one from the pool and sets it running.
    static TweenState& make(const Tracked* target, float seconds);

    Tween handle();
    bool isAlive() const { return !ended && !(target && target->isOver()); }

    void advance();
    void complete();

    uint64_t serial = 0;
    std::optional<Tracked::Life> target;
    TweenId id;

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    /// Added to the value on the way: the arc of a jump, the jolts of a shake.
    std::function<Vec4(float progress)> detour;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    Vec4 start{0};
    Vec4 end{0};
    float duration = 0;
    double elapsed = 0;  // negative during the delay
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool speedBased = false;
    bool unscaled = false;
    bool relative = false;
    bool turnsShortest = false;
    bool begun = false;
    bool paused = false;
    bool ended = false;

private:
    void begin();
    void show(int loopIndex, float time);
};
