/*
 * Measures the engine's logic without drawing: a frame of a scene full of moving nodes, tweens and
 * particles, and the raising of events. Each test first brings its scene to a steady state, then
 * meters only the repeated work. Time is judged by percentiles, while allocations are summed and
 * have a budget of zero.
 */
#include "bench/bench.h"
#include "core/events.h"
#include "engine/loop.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "support/stage.h"

namespace {

using Engine = Stage;

// Each tween is followed by a new one, so that starting them is measured too.
void wander(Node& node, float seconds) {
    // The target is the mirrored position, so a group swings between {3, 1, 0} and {-3, -1, 0}
    // without end. The callback holds a reference to the node, which must therefore outlive its
    // tweens.
    tween::moveLocal(node, -node.localPosition(), seconds).onComplete([&node, seconds] { wander(node, seconds); });
}

TEST_F(Engine, BusyScene) {
    std::vector<Node*> nodes;
    // 500 groups with 3 children each make the 2,000 nodes of the report.
    for (int group = 0; group < 500; ++group) {
        Node& parent = *nodes.emplace_back(&root().addChild("Group").setLocalPosition({group, 1, 0}));
        for (int child = 0; child < 3; ++child) nodes.push_back(&parent.addChild("Child"));
        // Durations run from 0.2 to 2.1 seconds in steps of 0.1, so the tweens do not all end and
        // restart in one frame.
        wander(parent, 0.2f + float(group % 20) / 10);
    }
    tween::reserve(1000);
    const auto& dust = root().add<ParticleSystem>(ParticleSettings{
        .maxParticles = 2000, .rate = 2200, .shape = EmitterShape::Sphere, .speed = 1, .gravity = {0, -1, 0}});
    run(3);
    // With fewer particles alive, the figures would not be for the 2,000 that their names promise.
    ASSERT_GT(dust.particles().size(), 1950u);

    std::vector<double> times;
    size_t allocations = 0;
    for (int i = 0; i < 600; ++i) {
        const Meter meter;
        loop::runFrame();
        // Asks for the matrices that drawing would need, so that working them out counts towards
        // the frame.
        for (const Node* node : nodes) node->worldMatrix();
        // Read before push_back, whose own growth of the vector would otherwise be counted.
        allocations += meter.allocations();
        times.push_back(meter.milliseconds());
    }
    const Percentiles logic = Percentiles::of(times);
    report("2,000 nodes, 500 tweens, 2,000 particles: logic, median", logic.median, "ms", 0.5);
    report("2,000 nodes, 500 tweens, 2,000 particles: logic, 99th percentile", logic.p99, "ms", 0.5);
    report("2,000 nodes, 500 tweens, 2,000 particles: allocations in 600 frames", double(allocations), "", 0);
}

TEST_F(Engine, RaisingAnEvent) {
    struct Listener : Listening<Component, BeatActionEvent> {
        void OnEvent(BeatActionEvent) override {}
    };
    for (int i = 0; i < 8; ++i) root().add<Listener>();
    // The listeners get their first frames before metering, so their setup is not counted.
    runFrames();

    const Meter meter;
    for (int i = 0; i < 1000; ++i) BeatActionEvent::Trigger(BeatActionAccuracy::Perfect);
    report("1,000 events raised: allocations", double(meter.allocations()), "", 0);
}

}  // namespace
