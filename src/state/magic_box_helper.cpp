/*
 * Keeps two separate things: the number of boxes, in a StoredCount, and the day on which the free
 * box was claimed. Claiming the free box only stamps the day; it neither changes the count nor
 * raises the event.
 */
#include "state/magic_box_helper.h"

#include <algorithm>

#include "core/events.h"
#include "state/client_user.h"
#include "state/player_sync.h"
#include "state/stored_count.h"
#include "state/stored_day.h"

namespace {

constexpr const char* FREE_BOX_DAY_KEY = "free_mb_claim_date";

StoredCount boxes{"magic_boxes", 1};

}  // namespace

void MagicBoxHelper::initMagicBoxes() {
    boxes.load();
}

int MagicBoxHelper::magicBoxes() {
    return boxes.value();
}

void MagicBoxHelper::updateToATTL(int amount) {
    if (amount == 0) return;
    boxes.add(amount);
    if (ClientUser::main().isSignedIn()) PlayerSync::get().recordMagicBoxes(amount);
    EventManager::TriggerEvent(MagicBoxChangedEvent{});
}

void MagicBoxHelper::setMagicBoxesToLocal(int count) {
    boxes.set(std::max(count, 0));
    EventManager::TriggerEvent(MagicBoxChangedEvent{});
}

void MagicBoxHelper::setFreeMagicBoxClaimed() {
    storeToday(FREE_BOX_DAY_KEY);
}

bool MagicBoxHelper::checkFreeMagicBoxClaimed() {
    const std::optional<int> days = daysSinceStoredDay(FREE_BOX_DAY_KEY);
    // No stored day means no claim yet. A negative difference still counts as claimed, so a clock
    // set back does not bring another free box.
    return days && *days <= 0;
}
