/*
 * Turns the state of a run into pointer input, one decision per call: before play it taps the
 * start target, and afterwards the player for that mode takes over.
 */
#include "support/bot.h"

#include "engine/io/input.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"
#include "gameplay/hop/game_controller_hop.h"
#include "gameplay/hud/tap_to_start.h"
#include "gameplay/rolling/game_controller_general.h"

Vec2 pointOnSide(int side) {
    return screen::size() * Vec2(side < 0 ? 0.3f : 0.7f, 0.25f);
}

void tapAt(Vec2 point, double moment) {
    input::reportPress(point, moment);
    input::reportRelease(point, moment);
}

void playAsBot(const Bot& bot, const GameController& run) {
    if (run.gameState() == GameState::PrePlay) {
        const Node* target = ui::pressTargetAt(pointOnSide(1));
        if (target && target->getInParents<TapToStart>()) tapAt(pointOnSide(1));
    } else if (const auto* rolling = dynamic_cast<const GameControllerGeneral*>(&run)) {
        playRolling(*rolling, bot.offset);
    } else {
        // The cast is unchecked, so a run that is not a GameControllerGeneral has to be a
        // GameControllerHop.
        playHop(static_cast<const GameControllerHop&>(run));
    }
}
