/*
 * Adds the player's gems and xp to the state, read whenever it is asked for.
 */
#include "driver/commands.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"

void addPlayerState(Driver& driver) {
    driver.addState([](Answer& state) {
        state["gems"] = GemHelper::gems();
        state["xp"] = LevelHelper::getCurrentXp();
    });
}
