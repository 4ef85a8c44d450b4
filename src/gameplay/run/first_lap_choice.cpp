/*
 * Stores the answer as the enumerator's number under one preferences key, so reordering the
 * enumerators would change saved answers.
 */
#include "gameplay/run/first_lap_choice.h"

#include "engine/io/prefs.h"

namespace {
constexpr std::string_view KEY = "remember_choice_congrat_first_lap";
}

CompleteFirstLapChoice getCompleteFirstLapChoice() {
    return static_cast<CompleteFirstLapChoice>(prefs::getInt(KEY));
}

void setCompleteFirstLapChoice(CompleteFirstLapChoice choice) {
    prefs::setInt(KEY, static_cast<int>(choice));
}
