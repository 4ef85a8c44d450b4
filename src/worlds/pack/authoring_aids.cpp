/*
 * Lets packs be reordered and previewed in a running scene. Both components look packs up through
 * findPack, which answers null for a missing factory or an index out of range, so half-filled
 * fields do nothing.
 */
#include "worlds/pack/authoring_aids.h"

#include "gameplay/track/zigzag_platform.h"

namespace {

GradientPack* findPack(const Ref<GameModeAssetFactory>& assets, int index) {
    return assets && index >= 0 && index < std::ssize(assets->colorPacks) ? &assets->colorPacks[index] : nullptr;
}

}  // namespace

void ColorPackOrderSwitcher::update() {
    // Clears the request even if the indices turn out invalid, so one setting gives at most one
    // swap.
    if (!std::exchange(switchNow, false)) return;
    GradientPack* first = findPack(assetFactory, pack1Index);
    GradientPack* second = findPack(assetFactory, pack2Index);
    if (first && second && first != second) std::swap(*first, *second);
}

void ColorTest::update() {
    const GradientPack* pack = findPack(assetFactory, colorId);
    if (!pack) return;
    // Repeated every frame, so edits to the pack show at once.
    for (const auto& platform : platforms) {
        if (platform) platform->setColor(pack->platformColor);
    }
    for (const auto& bridge : zigZagBridges) {
        if (bridge) bridge->setColor(pack->platformColor);
    }
}
