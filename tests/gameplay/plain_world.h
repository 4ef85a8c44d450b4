// The least that a world must be for a run of any mode: platforms with no pictures, and one gate.
#pragma once

#include "core/events.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/track/completion_gate.h"
#include "gameplay/track/floating_platform.h"
#include "gameplay/track/platform_factory.h"
#include "gameplay/track/platform_view.h"
#include "gameplay/track/pool.h"
#include "gameplay/track/rush_platform.h"
#include "gameplay/track/zigzag_platform.h"

// Hands the controller platforms, bridges and the gate, all bare. It must be added after the run
// has been built, since onCreate registers with the controller's instance. The platforms come from
// a pool of the kind the mode calls for.
class PlainWorld : public Listening<Component, int>, public PlatformFactory, public ZigZagBridgeFactory {
public:
    void onCreate() override {
        GameController::instance->setPlatformFactory(*this);
        gate_ = &node().addChild("Gate").setActive(false).add<CompletionGate>();
    }

    void OnEvent(int code) override {
        // Every lap shares this one gate, so a continue has to clear it away before the track can
        // use it again.
        if (code == GameEvent::CONTINUE_PLAYING) gate_->doDisappear();
    }

    void initPlatformPool(Node& container) override {
        // A further call keeps the platforms already built. The builder is bound to this object,
        // which must outlive its use by the pool.
        if (!platforms_.isFilled()) platforms_.fill(container, std::bind_front(&PlainWorld::buildPlatform, this), 20);
    }
    VirtualPlatform& getAvailablePlatform() override { return platforms_.take(); }
    void returnPlatformToPool(VirtualPlatform& platform) override { platforms_.give(platform); }
    CompletionGate& getCompletionGate() override { return *gate_; }
    // Pieces are not pooled: each request adds a new child to this node.
    ZigZagBridge& getAvailableZigZagBridge() override { return node().addChild("Piece").add<ZigZagBridge>(); }
    ZigZagBridge& getAvailableZigZagTail() override { return getAvailableZigZagBridge(); }

private:
    VirtualPlatform& buildPlatform(Node& parent) {
        Node& node = parent.addChild("Platform");
        // The mode is read as each platform is built, so it must be settled before the pool is
        // filled.
        if (GameController::mode() == GameMode::PlanetRush) {
            wireRushPlatform(node.add<RushPlatform>(), {}, 1.2f);
        } else if (GameController::mode() == GameMode::ZigZag) {
            auto& leg = node.add<ZigZagPlatform>();
            leg.setBridgeFactory(*this);
            wireZigZagPlatform(leg, {});
        } else {
            wireFloatingPlatform(node.add<FloatingPlatform>(), {});
        }
        // Looked up by the base type, which finds whichever of the three kinds was added above.
        return *node.get<VirtualPlatform>();
    }

    Pool<VirtualPlatform> platforms_;
    CompletionGate* gate_ = nullptr;
};
