/*
 * Keeps the overlays on show in one list, sorted by order. It holds plain pointers, so the
 * destructor must take the overlay out.
 */
#include "engine/render/overlay.h"

#include <algorithm>
#include <vector>

namespace {

// Never destroyed: an overlay may outlive any other static.
std::vector<Overlay*>& overlays() {
    static auto& list = *new std::vector<Overlay*>;
    return list;
}

}  // namespace

Overlay::~Overlay() {
    hideOverlay();
}

void Overlay::showOverlay(int order) {
    hideOverlay();
    order_ = order;
    // Inserting after equal orders puts the latest on top; hiding first prevents a second entry.
    overlays().insert(std::ranges::upper_bound(overlays(), order, {}, &Overlay::order_), this);
}

void Overlay::hideOverlay() {
    std::erase(overlays(), this);
}

std::span<Overlay* const> Overlay::shown() {
    return overlays();
}
