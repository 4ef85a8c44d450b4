/*
 * Watches a falling point and plays a ring of foam with drops where it goes under. The watcher
 * sits on the effect's own node, whose height serves as the water level, so moving that node moves
 * the level too.
 */
#include "worlds/ice/ice_splash.h"

#include "engine/scene/node.h"
#include "gameplay/effects/bursts.h"
#include "worlds/ice/ice_meshes.h"

namespace {

constexpr Color FOAM = Color::hex(0xD8F4FF);

/// Its node lies on the water.
class Splash : public Component {
public:
    Splash(ParticleSystem& fx, std::function<Vec3()> faller) : fx_(fx), faller_(std::move(faller)) {}

    void lateUpdate() override {
        const Vec3 faller = faller_();
        const float water = node().position().y;
        const bool wasWet = std::exchange(isWet_, faller.y < water);
        // Only the step from dry to wet plays; the point has to come up again before the next
        // splash.
        if (wasWet || !isWet_) return;
        node().setPosition({faller.x, water, faller.z});
        fx_.play();
    }

private:
    ParticleSystem& fx_;
    std::function<Vec3()> faller_;
    bool isWet_ = false;
};

}  // namespace

void addSplash(Node& parent, float scale, std::function<Vec3()> faller) {
    ParticleSettings ripple = bursts::ring(FOAM, 2.6f, 1.1f);
    // Lies flat on the water instead, by the turn of its node below.
    ripple.faceCamera = false;
    ParticleSettings drops = bursts::of("worlds/ice/snow", 44, FOAM, {0.05f, 0.13f}, {0.5f, 0.9f});
    drops.angle = 32;
    drops.radius = 0.2f;
    drops.speed = {2, 4.5f};
    drops.gravity = {0, -9 * scale, 0};

    ParticleSystem& fx = addParticles(parent, "Splash", ripple);
    // Just above the sea: -1.22 at scale 1, -3.66 at scale 3.
    fx.node().setLocalY((0.08f - SEA_DEPTH) * scale).setLocalAngles({-90, 0, 0}).setScale(scale);
    addParticles(fx.node(), "Drops", drops);
    fx.node().add<Splash>(fx, std::move(faller));
}
