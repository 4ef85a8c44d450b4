// Two aids for whoever tunes a world's packs. No shipped scene holds one: add it to a node while you work.
#pragma once

#include "engine/scene/node.h"
#include "gameplay/track/platform_factory.h"

/// Swaps two packs when `switchNow` is set.
class ColorPackOrderSwitcher : public Component {
public:
    Ref<GameModeAssetFactory> assetFactory = node().get<GameModeAssetFactory>();
    int pack1Index = 0;
    int pack2Index = 0;
    bool switchNow = false;

    void update() override;
};

/// Keeps some platforms and bridges in the colours of one pack.
class ColorTest : public Component {
public:
    Ref<GameModeAssetFactory> assetFactory;
    std::vector<Ref<VirtualPlatform>> platforms;
    std::vector<Ref<ZigZagBridge>> zigZagBridges;
    int colorId = 0;

    void update() override;
};
