/*
 * Answers questions about a mode from two constant tables. WORDS is indexed by the value of the
 * enumeration, while table is searched by its mode field. For a value without a row the text
 * functions use a substitute, whereas find returns null.
 */
#include "state/game_mode.h"

#include <algorithm>

namespace {

// The name becomes part of the preference keys in GameProgress, so changing one cuts off the
// records and unlocks stored under it. The other two are translation keys.
struct ModeWords {
    const char* name;
    const char* titleKey;
    const char* descriptionKey;
};

// In the order of the enumeration.
constexpr std::array<ModeWords, ALL_GAME_MODES.size()> WORDS{{
    {"Normal", "normal", "des_mode_normal"},
    {"LeftOrRight", "left_or_right", "des_mode_speed"},
    {"InvisibleSpace", "invisible_space", "des_mode_invisible"},
    {"Heroic", "heroic", "des_mode_heroic"},
    {"AlienFight", "alient_fight", "normal"},
    {"PlanetRush", "planet_rush", "des_mode_rush"},
    {"Tunnel", "tunnel", "des_mode_tunnel"},
    {"ZigZag", "zigzag", "des_mode_zigzag"},
    {"Hop", "gm_hop", "des_mode_hop"},
}};

// The rows may stand in an order of their own because find compares modes; listGameMode hands them
// out in this order.
constexpr std::array<GameModeInfo, ALL_GAME_MODES.size()> table{{
    {GameMode::Normal, 2, 1},
    {GameMode::PlanetRush, 1.5f, 0.7f},
    {GameMode::Tunnel, 2, 1},
    {GameMode::InvisibleSpace, 3, 1},
    {GameMode::LeftOrRight, 3, 2},
    {GameMode::Heroic, 4, 3},
    {GameMode::AlienFight, 3, 3},
    {GameMode::ZigZag, 2, 1.2f},
    {GameMode::Hop, 2, 0.5f},
}};

const ModeWords* wordsOf(GameMode mode) {
    // The cast turns a negative value into a huge one, so a single comparison rejects values on
    // both sides of the range.
    return size_t(mode) < WORDS.size() ? &WORDS[size_t(mode)] : nullptr;
}

}  // namespace

std::string gameModeName(GameMode mode) {
    const ModeWords* words = wordsOf(mode);
    return words ? words->name : std::to_string(int(mode));
}

std::span<const GameModeInfo> GameModeInfo::listGameMode() {
    return table;
}

const GameModeInfo* GameModeInfo::find(GameMode mode) {
    const auto entry = std::ranges::find(table, mode, &GameModeInfo::mode);
    return entry == table.end() ? nullptr : &*entry;
}

Text GameModeInfo::getGameModeLocalized(GameMode mode) {
    const ModeWords* words = wordsOf(mode);
    return tr(words ? words->titleKey : "normal");
}

Text GameModeInfo::getGameModeDescriptionLocalized(GameMode mode) {
    const ModeWords* words = wordsOf(mode);
    // The inserted word is translated first, so it appears in the same language as the sentence
    // around it.
    return tr(words ? words->descriptionKey : "normal", {{"PERFECT", tr("hud_perfect")}});
}
