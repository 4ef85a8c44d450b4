/*
 * Runs particle systems on a test stage and compares the number, age and position of their
 * particles with values worked out from the settings. Each test adds a system to the shared
 * emitter node, lets time pass with run or runFrames and then reads the particles.
 */
#include "engine/render/particle_system.h"

#include "support/stage.h"

namespace {

class Particles : public Stage {
public:
    ParticleSystem& add(ParticleSettings settings) { return emitter.add<ParticleSystem>(std::move(settings)); }

    Node& emitter = root().addChild("Emitter");
};

TEST_F(Particles, PauseFreezesAndStopLetsThemLiveOut) {
    auto& system = add({.rate = 30, .lifetime = 1, .speed = 2});
    auto& smoke = emitter.addChild("Smoke").add<ParticleSystem>(ParticleSettings{.rate = 10});
    run(2);
    // 30 a second, each living 1 second, settle at 30 once the first ones die.
    EXPECT_NEAR(system.particles().size(), 30, 1);
    // A copy, because it is compared with the particle's state after the pause.
    const Particle oldest = system.particles().front();
    EXPECT_NEAR(oldest.position.z, oldest.age * 2, 1e-3f);

    system.pause();
    run(2);
    EXPECT_EQ(system.particles().front().position, oldest.position);
    EXPECT_TRUE(smoke.isPaused());

    system.play();
    system.stop();
    run(0.5f);
    // No more are born, so only those younger than half a second at the stop are left: 30 * 0.5 =
    // 15. After 0.6 seconds more the last has outlived its second.
    EXPECT_NEAR(system.particles().size(), 15, 1);
    run(0.6f);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_FALSE(smoke.isPlaying());
}

TEST_F(Particles, ABurstComesOnceForEachPlayWithinTheLimit) {
    auto& system = add({.playOnEnable = false, .loop = false, .duration = 0.1f, .maxParticles = 25, .burst = 20});
    run(0.2f);
    EXPECT_TRUE(system.particles().empty());
    system.play();
    run(0.5f);
    EXPECT_EQ(system.particles().size(), 20u);
    system.play();
    runFrames();
    // Another 20 would make 40, but the limit lets in only 5.
    EXPECT_EQ(system.particles().size(), 25u);

    emitter.setActive(false).setActive(true);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(Particles, AMovingEmitterLeavesAnEvenWakeInTheWorld) {
    auto& system = add({.space = ParticleSpace::World, .rateOverDistance = 4});
    runFrames();
    emitter.setLocalX(2);
    runFrames();
    ASSERT_EQ(system.particles().size(), 8u);
    // A move of 2 units at 4 per unit gives 8 particles, 0.25 apart, from 0.25 to 2, though all
    // come in one frame.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(system.particles()[i].position.x, 0.25f * (i + 1), 1e-4f);
}

TEST_F(Particles, PrewarmingFillsTheSkyAndGravityPullsDownHoweverTheEmitterIsTurned) {
    emitter.setLocalAngles({90, 0, 0});
    auto& system = add({.prewarm = true, .rate = 20, .lifetime = 3, .gravity = {0, -1, 0}});
    runFrames();
    EXPECT_NEAR(system.particles().size(), 60, 2);
    // The oldest is almost 3 seconds old and has fallen nearly 0.5 * 1 * 3 * 3 = 4.5. The emitter
    // is turned, so the height is taken in the world.
    EXPECT_NEAR(emitter.toWorld(system.particles().front().position).y, -4.4f, 0.4f);
}

}  // namespace
