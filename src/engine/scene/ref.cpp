/*
 * Hands out reusable slots, each with a generation that rises when a life ends, so older copies of
 * `Life` stop matching.
 */
#include "engine/scene/ref.h"

namespace {

std::vector<uint32_t>& freeSlots() {
    static auto* slots = new std::vector<uint32_t>;
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    if (freeSlots().empty()) {
        freeSlots().push_back(uint32_t(generations().size()));
        generations().push_back(1);
    }
    life_ = {freeSlots().back(), generations()[freeSlots().back()]};
    freeSlots().pop_back();
}

Tracked::~Tracked() {
    endLife();
}

void Tracked::endLife() {
    // After an early end the destructor comes here again, and the slot must not be listed twice.
    if (life_.isOver()) return;
    ++generations()[life_.slot];
    freeSlots().push_back(life_.slot);
}
