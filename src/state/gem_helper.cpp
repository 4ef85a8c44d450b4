/*
 * Passes each gain or expense to one StoredCount, then to PlayerSync, then to the listeners. A
 * balance set from the backend skips PlayerSync, so it is not reported back as a gain.
 */
#include "state/gem_helper.h"

#include <algorithm>

#include "core/events.h"
#include "state/client_user.h"
#include "state/player_sync.h"
#include "state/stored_count.h"

namespace {

StoredCount balance{"gems", 0};

}  // namespace

void GemHelper::initGems() {
    balance.load();
}

int GemHelper::gems() {
    return balance.value();
}

void GemHelper::update(int amount) {
    if (amount == 0) return;
    balance.add(amount);
    PlayerSync::get().sendGems(amount);
    EventManager::TriggerEvent(GemChangedEvent{});
}

void GemHelper::updateToATTL(int amount) {
    if (amount == 0) return;
    balance.add(amount);
    // For a player who is not signed in, only the local balance changes.
    if (ClientUser::main().isSignedIn()) PlayerSync::get().recordGems(amount);
    EventManager::TriggerEvent(GemChangedEvent{});
}

void GemHelper::setGemsToLocal(int numGems) {
    balance.set(std::max(numGems, 0));
    EventManager::TriggerEvent(GemChangedEvent{});
}
