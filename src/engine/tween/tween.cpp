/*
 * Runs tweens from a pool: `make` takes an idle state and appends it to `running`, `step` advances
 * the live ones, and those that ended or lost their target go back to `idle`. A handle pairs a
 * pointer with a serial, and every setter goes through `Tween::state`, so a stale handle finds
 * nothing. Setters only store values for `begin` to work out at the first step past the delay,
 * except that `from` acts at once. Ending just sets a flag, because states leave `running` nowhere
 * but in `step`.
 */
#include "engine/tween/tween.h"

#include <deque>
#include <vector>

#include "engine/scene/frame.h"
#include "engine/tween/tween_state.h"

namespace {

// Half a millisecond, so that 0.2 s is twelve frames however it was rounded.
constexpr double GRACE = 0.0005;

std::deque<TweenState> storage;  // never shrinks, so handles and running callbacks stay good
std::vector<TweenState*> idle;
std::vector<TweenState*> running;  // oldest first
uint64_t lastSerial = 0;

// Goes by index up to the count at the start, because `act` can run an `onComplete` that makes
// tweens: `running` may then reallocate, and the new ones are not visited.
template <class Matches, class Act>
void forEach(Matches matches, Act act) {
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (matches(*running[i]) && running[i]->isAlive()) act(running[i]->handle());
    }
}

auto of(const Tracked& target) {
    return [life = target.life()](const TweenState& tween) { return tween.target == life; };
}

// A default `TweenId` matches every tween that was given no id.
auto named(TweenId id) {
    return [id](const TweenState& tween) { return tween.id == id; };
}

bool any(const TweenState&) {
    return true;
}

template <class Matches>
bool exists(Matches matches) {
    bool found = false;
    forEach(matches, [&](Tween) { found = true; });
    return found;
}

}  // namespace

TweenState& TweenState::make(const Tracked* target, float seconds) {
    if (idle.empty()) idle.push_back(&storage.emplace_back());
    TweenState& tween = *running.emplace_back(idle.back());
    idle.pop_back();
    // A new number for each use cuts off handles from the state's earlier uses.
    tween.serial = ++lastSerial;
    tween.duration = seconds;
    if (target) tween.target = target->life();
    return tween;
}

Tween TweenState::handle() {
    Tween tween;
    tween.state_ = this;
    tween.serial_ = serial;
    return tween;
}

// The order matters: a relative end must be made absolute before the turn or the distance is
// measured. With `speedBased`, going from 0 to 10 at 5 becomes 2 seconds.
void TweenState::begin() {
    begun = true;
    if (get) start = get();
    if (relative) end += start;
    if (turnsShortest) {
        for (int axis = 0; axis < 3; ++axis) end[axis] = start[axis] + shortestTurn(start[axis], end[axis]);
    }
    if (speedBased) duration = duration > 0 ? glm::distance(start, end) / duration : 0;
}

void TweenState::show(int loopIndex, float time) {
    if (loop == Loop::Yoyo && loopIndex % 2 == 1) time = 1 - time;
    const float progress = eased(ease, time);
    // At exactly 1 the end is taken as it is, since start plus difference can round to something
    // beside it.
    Vec4 value = progress == 1 ? end : start + (end - start) * progress;
    // From 0 to 10, the third loop has index 2 and so starts at 20.
    if (loop == Loop::Incremental) value += (end - start) * float(loopIndex);
    if (detour) value += detour(progress);
    if (set) set(value);
    if (onUpdate && !(target && target->isOver())) onUpdate();
}

void TweenState::advance() {
    const float delta = unscaled ? frame::STEP : frame::delta();
    if (delta == 0) return;
    elapsed += delta;
    if (elapsed < -GRACE) return;
    if (!begun) begin();

    const double played = duration > 0 ? (elapsed + GRACE) / duration : std::max(loops, 1);
    if (loops != Tween::FOREVER && played >= loops) return complete();
    const int loopIndex = int(std::min(played, 1e9));
    // The grace can put `loopIndex` just ahead of `elapsed`, which gives a share below 0; the
    // clamp holds it at the loop's start.
    show(loopIndex, duration > 0 ? clamp01(float(elapsed / duration - loopIndex)) : 1);
}

void TweenState::complete() {
    // Set first, so that a callback that kills this tween finds it ended and cannot complete it
    // twice.
    ended = true;
    // An endless tween has no last loop to jump to, so it stops where it is and `onComplete` is
    // not called.
    if (loops == Tween::FOREVER) return;
    if (!begun) begin();
    show(loops - 1, 1);
    if (onComplete && !(target && target->isOver())) onComplete();
}

TweenState* Tween::state() const {
    return state_ && state_->serial == serial_ && state_->isAlive() ? state_ : nullptr;
}

Tween Tween::ease(Ease ease) const {
    if (auto* tween = state()) tween->ease = ease;
    return *this;
}

Tween Tween::delay(float seconds) const {
    if (auto* tween = state()) tween->elapsed = -std::max(0.0f, seconds);
    return *this;
}

Tween Tween::begunAgo(float seconds) const {
    if (auto* tween = state()) tween->elapsed = seconds;
    return *this;
}

Tween Tween::loops(int count, Loop loop) const {
    if (auto* tween = state()) {
        tween->loops = count == FOREVER ? count : std::max(count, 1);
        tween->loop = loop;
    }
    return *this;
}

Tween Tween::id(TweenId id) const {
    if (auto* tween = state()) tween->id = id;
    return *this;
}

Tween Tween::speedBased() const {
    if (auto* tween = state()) tween->speedBased = true;
    return *this;
}

Tween Tween::unscaled() const {
    if (auto* tween = state()) tween->unscaled = true;
    return *this;
}

Tween Tween::relative() const {
    if (auto* tween = state()) tween->relative = true;
    return *this;
}

// Clearing `get` makes `begin` keep this start, and clearing `relative` keeps it from adding the
// offset again. With x at 5 and a given 2, it runs from 2 to 5, or from 7 to 5 if `relative` was
// called before.
Tween Tween::from() const {
    if (auto* tween = state(); tween && tween->get) {
        const Vec4 present = tween->get();
        tween->start = std::exchange(tween->relative, false) ? present + tween->end : tween->end;
        tween->end = present;
        tween->get = nullptr;
        tween->set(tween->start);
    }
    return *this;
}

Tween Tween::onUpdate(std::function<void()> callback) const {
    if (auto* tween = state()) tween->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::onComplete(std::function<void()> callback) const {
    if (auto* tween = state()) tween->onComplete = std::move(callback);
    return *this;
}

bool Tween::isActive() const {
    return state() != nullptr;
}

void Tween::kill(Complete complete) const {
    auto* tween = state();
    if (!tween) return;
    tween->ended = true;
    if (complete == Complete::Yes) tween->complete();
}

void Tween::pause() const {
    if (auto* tween = state()) tween->paused = true;
}

void Tween::play() const {
    if (auto* tween = state()) tween->paused = false;
}

namespace tween {

void kill(const Tracked& target, Complete complete) {
    forEach(of(target), [complete](Tween tween) { tween.kill(complete); });
}

void kill(TweenId id, Complete complete) {
    forEach(named(id), [complete](Tween tween) { tween.kill(complete); });
}

void killAll() {
    forEach(any, [](Tween tween) { tween.kill(); });
}

void pause(const Tracked& target) {
    forEach(of(target), std::mem_fn(&Tween::pause));
}

void pause(TweenId id) {
    forEach(named(id), std::mem_fn(&Tween::pause));
}

void pauseAll() {
    forEach(any, std::mem_fn(&Tween::pause));
}

void play(const Tracked& target) {
    forEach(of(target), std::mem_fn(&Tween::play));
}

void play(TweenId id) {
    forEach(named(id), std::mem_fn(&Tween::play));
}

void playAll() {
    forEach(any, std::mem_fn(&Tween::play));
}

bool isTweening(const Tracked& target) {
    return exists(of(target));
}

void reserve(size_t count) {
    idle.reserve(count);
    running.reserve(count);
    while (storage.size() < count) idle.push_back(&storage.emplace_back());
}

void step() {
    // The count is taken first, so tweens that callbacks start wait for the next step.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i]->isAlive() && !running[i]->paused) running[i]->advance();
    }

    // What a callback captured may touch tweens as it goes, so the list is put right before any is emptied.
    static std::vector<TweenState*> ended;
    std::erase_if(running, [](TweenState* tween) {
        if (!tween->isAlive()) ended.push_back(tween);
        return !tween->isAlive();
    });
    for (TweenState* tween : ended) {
        *tween = {};
        // Only an emptied state goes back, so a tween made while captures are destroyed cannot be
        // given this one.
        idle.push_back(tween);
    }
    ended.clear();
}

}  // namespace tween
