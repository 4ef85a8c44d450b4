// What a run asks of its world's director: platforms, zigzag pieces, the lap gate and the colour packs.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "gameplay/track/platform_data.h"

class CompletionGate;
class ThemeLandscape;
class VirtualPlatform;
class ZigZagBridge;

/// Builds a `T` on a new node under the parent.
template <class T>
using Prefab = std::function<T&(Node& parent)>;

struct HopPlatformSurface {
    Picture stroke;  // of the hit particles
    Picture fill;    // the top
    Picture shadow;  // of a hit
};

/// One colouring of a world.
struct GradientPack {
    Prefab<ThemeLandscape> prefabLandscape;
    Picture bgFx;  // the expanding mask of a background switch
    Color fogColor;
    Color starColor;
    PlatformColor platformColor;
    CompletionGate* completionGate = nullptr;  // in the scene, used again every lap
    HopPlatformSurface hopSurface;
};

/// A world's templates and packs for one family of modes.
class GameModeAssetFactory : public Component {
public:
    Prefab<VirtualPlatform> prefabPlatform;
    Prefab<ZigZagBridge> prefabZigZagBridge;
    Prefab<ZigZagBridge> prefabZigZagTail;
    std::vector<GradientPack> colorPacks;
};

class PlatformFactory {
public:
    virtual ~PlatformFactory() = default;

    /// Only the first call builds the pools. The hop mode never calls it.
    virtual void initPlatformPool(Node& platformContainer) = 0;
    /// Active, under the container and coloured.
    virtual VirtualPlatform& getAvailablePlatform() = 0;
    /// Accepts a platform that is in the pool already.
    virtual void returnPlatformToPool(VirtualPlatform& platform) = 0;
    virtual CompletionGate& getCompletionGate() = 0;
    /// Null in a world without packs.
    virtual const std::vector<GradientPack>* getSurfacePacks() const { return nullptr; }
    virtual const GradientPack* getCurrentSurfacePack() const { return nullptr; }
};

class ZigZagBridgeFactory {
public:
    virtual ~ZigZagBridgeFactory() = default;

    /// Active and coloured.
    virtual ZigZagBridge& getAvailableZigZagBridge() = 0;
    virtual ZigZagBridge& getAvailableZigZagTail() = 0;
};
