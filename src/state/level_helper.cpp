/*
 * Derives the level from the stored XP total and caches it, so that level needs no search.
 * setXpToLocal brings the preferences, the main user and the cached level up to date before it
 * raises the event. Until initLevel or setXpToLocal has run, level gives 1.
 */
#include "state/level_helper.h"

#include <algorithm>
#include <ranges>

#include "core/events.h"
#include "core/prefs_x.h"
#include "core/saturating.h"
#include "state/client_user.h"
#include "state/game_progress.h"
#include "state/player_sync.h"

namespace {

constexpr const char* XP_KEY = "user_xp";
constexpr int UNREACHABLE_LEVEL = 200'000'000;  // its threshold lies beyond 64 bits

float currentLevel = 1;

}  // namespace

void LevelHelper::initLevel() {
    currentLevel = xpToLevel(getCurrentXp());
}

float LevelHelper::level() {
    return currentLevel;
}

std::int64_t LevelHelper::getCurrentXp() {
    return PrefsX::getLong(XP_KEY);
}

void LevelHelper::updateXp(int amount) {
    if (amount <= 0) return;
    setXpToLocal(saturatingAdd(getCurrentXp(), amount));
    PlayerSync::get().sendXp(amount);
}

void LevelHelper::setXpToLocal(std::int64_t xp) {
    xp = std::max<std::int64_t>(xp, 0);
    PrefsX::setLong(XP_KEY, xp);
    ClientUser::main().xp = xp;
    currentLevel = xpToLevel(xp);
    EventManager::TriggerEvent(XpChangedEvent{});
}

// For 1000 XP, level 2 begins at 500 and level 3 at 1250, so the result is 2 + 500 / 750, about
// 2.67.
float LevelHelper::xpToLevel(std::int64_t xp) {
    const int whole = xpToLevelRounded(xp);
    const float reached = getXpOfLevel(whole);
    const float progress = (float(xp) - reached) / (getXpOfLevel(whole + 1) - reached);
    // A total below zero would give negative progress and a result under level 1.
    return float(whole) + std::max(progress, 0.0f);
}

int LevelHelper::xpToLevelRounded(std::int64_t xp) {
    const auto levels = std::views::iota(1, UNREACHABLE_LEVEL);
    // A binary search for the first level whose successor is still out of reach: 499 gives 1, 500
    // gives 2. It relies on thresholds that do not fall as levels rise.
    return *std::ranges::partition_point(levels, [xp](int level) { return getXpOfLevel(level + 1) <= float(xp); });
}

float LevelHelper::getXpOfLevel(int level) {
    // The formula would give 250 for level 1, which has to start at 0.
    if (level <= 1) return 0;
    const auto gained = float(level - 1);
    return 250 * (gained * gained) + 250;
}

int LevelHelper::calculateRewardedXpFromPassedDistance(const std::string& songId, const GameModeInfo& gameModeInfo,
                                                       float distance) {
    const bool mastered = GameProgress::getSongStars(songId, gameModeInfo.mode) == 3;
    // In Normal mode a distance of 101 comes to 90.9 and pays 90; with three stars it comes to
    // 72.72 and pays 72.
    return int(gameModeInfo.xpGainMultiplier * XP_GAIN_FROM_DISTANCE * distance * (mastered ? 0.8f : 1.0f));
}
