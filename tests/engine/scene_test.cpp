/*
 * Checks the order of component callbacks, the poses of nested nodes and the frames at which
 * coroutine waits end. Probes append their node's name and a mark for each callback to one shared
 * string, which the tests empty through taken() and compare whole, so an extra, missing or
 * misplaced callback fails. Script's routines record frame numbers instead. The tests change nodes
 * directly, then step frames with run or runFrames to see what follows at once and what waits for
 * a frame.
 */
#include "engine/scene/frame.h"
#include "support/stage.h"

namespace {

std::string trace;

struct Probe : Component {
    void note(const char* what) { trace += node().name() + what; }
    void onCreate() override { note(wired ? "+ " : "? "); }
    void onEnable() override { note("e "); }
    void onStart() override { note("s "); }
    void update() override {
        note("u ");
        // An empty std::function throws when called, so probes without a hook must skip it.
        if (onUpdate) onUpdate();
    }
    void onDisable() override {
        note("d ");
        if (whenDisabled) whenDisabled();
    }
    void onDestroy() override { note("- "); }

    bool wired = false;
    std::function<void()> onUpdate;
    std::function<void()> whenDisabled;
};

Probe& buildProbe(Node& parent, const char* name) {
    auto& probe = parent.addChild(name).add<Probe>();
    // Set only after add returns: an onCreate that ran inside add would leave "? " in the trace
    // instead of "+ ".
    probe.wired = true;
    return probe;
}

std::string taken() {
    // Emptying the trace as it is read makes each expectation cover only the callbacks since the
    // previous one.
    return std::exchange(trace, {});
}

using SceneTree = Stage;

TEST_F(SceneTree, ComponentsWakeWiredInBuildOrderOnceActive) {
    instantiate([] {
        Node& first = root().addChild("first");
        buildProbe(root(), "a");
        buildProbe(first, "b");
        buildProbe(root(), "c").node().setActive(false);
        EXPECT_EQ(trace, "");
    });
    EXPECT_EQ(taken(), "a+ ae b+ be ");
    runFrames(2);
    // Both starts come before the first update, and the second frame has updates only.
    EXPECT_EQ(taken(), "as bs au bu au bu ");

    root().find("c")->setActive(true);
    root().find("first")->setActive(false);
    root().find("a")->get<Probe>()->setEnabled(false);
    runFrames();
    // Create, enable and disable run inside the setters, in call order; c's start waits for the
    // frame.
    EXPECT_EQ(taken(), "c+ ce bd ad cs cu ");

    root().find("first")->setActive(true).setActive(false).setActive(true);
    runFrames();
    // Enabling b again puts it behind c in the update order, and it does not start a second time.
    EXPECT_EQ(taken(), "be bd be cu bu ");
}

TEST_F(SceneTree, DestroyingFromInsideACallbackDisablesFirstAndEmptiesRefs) {
    Probe& parent = instantiate(buildProbe, root(), "p");
    Probe& child = instantiate(buildProbe, parent.node(), "c");
    const Ref<Probe> ref = child;
    runFrames();
    taken();

    // Destroys the child again while its parent's destruction is already disabling it; c- must
    // still appear once.
    child.whenDisabled = [&] { child.node().destroy(); };
    parent.onUpdate = [&] {
        parent.node().destroy();
        parent.destroy();
        EXPECT_FALSE(ref);
    };
    runFrames(2);
    // Disabling goes from parent to child, destroying from child to parent. The child has no "cu",
    // since it was gone before its turn in that frame.
    EXPECT_EQ(taken(), "pu pd cd c- p- ");
    EXPECT_TRUE(root().children().empty());

    // A new probe might take the freed place of the old one, and the old reference must not come
    // to life with it.
    instantiate(buildProbe, root(), "reuser");
    EXPECT_FALSE(ref);
}

TEST_F(SceneTree, ALoadReplacesTheSceneAtTheEndOfTheFrameAndSparesThePersistent) {
    scenes::define("Next", [](Node& scene) { buildProbe(scene, "n"); });
    instantiate(buildProbe, root(), "o");
    const Ref<Probe> kept = instantiate(buildProbe, scenes::persistent(), "k");
    taken();

    scenes::load("Next");
    // A load of an undefined scene is logged and leaves the pending load of Next in place.
    scenes::load("Nowhere");
    runFrames();
    // The old scene finishes its frame first. n wakes after that, so it has no start or update
    // yet, and k is neither disabled nor destroyed.
    EXPECT_EQ(taken(), "os ks ou ku od o- n+ ne ");
    EXPECT_EQ(scenes::currentName(), "Next");
    EXPECT_TRUE(kept);
    EXPECT_TRUE(logged("Nowhere"));
}

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST_F(SceneTree, PosesFollowTheAxes) {
    Node& rig = root().addChild("rig");
    Node& eye = rig.addChild("eye").setLocalPosition({0, 0, 1});
    rig.setLocalAngles({30, 90, 0}).setScale(2);
    // Scale makes the offset (0, 0, 2), the 30 degree pitch tips it to (0, -1, 1.73), and the 90
    // degree yaw then turns z onto x.
    expectNear(eye.position(), {std::sqrt(3.0f), -1, 0});

    eye.setPosition({4, 5, 6}).setAngles({-20, 135, 40});
    eye.setParent(root(), Node::Keep::WorldPose);
    expectNear(eye.localPosition(), {4, 5, 6});
    expectNear(eye.localAngles(), {-20, 135, 40});
}

struct Script : Component {
    Routine count(int to) {
        for (int i = 0; i < to; ++i) {
            frames.push_back(frame::count());
            co_await seconds(0.2f);
        }
    }

    Routine nested() {
        co_await count(2);
        co_await nextFrame();
        frames.push_back(frame::count());
        co_await endOfFrame();
        frames.push_back(frame::count());
        co_await endOfFrame();
        frames.push_back(frame::count());
    }

    Routine inRealTime() {
        co_await unscaledSeconds(0.5f);
        // No frame count is negative, so -1 marks this routine's entry among those of count.
        frames.push_back(-1);
    }

    Routine destroyOwner(std::shared_ptr<int> held) {
        co_await nextFrame();
        node().destroy();
        // Still runs: destroying the owner ends the routine at its next wait, not in the middle of
        // a step.
        ++*held;
        co_await nextFrame();
        ++*held;
    }

    std::vector<int64_t> frames;
};

using Routines = Stage;

TEST_F(Routines, RunAtOnceAndWaitWholeFrames) {
    auto& script = root().add<Script>();
    const RoutineHandle handle = script.startRoutine(script.nested());
    EXPECT_EQ(script.frames.size(), 1u);
    run(1);
    // 0.2 s is 12 frames here: count notes 0 and 12 and ends at 24, and nextFrame gives 25. The
    // first endOfFrame ends within 25; the second, awaited when that frame is already ending,
    // lasts until 26.
    EXPECT_EQ(script.frames, (std::vector<int64_t>{0, 12, 25, 25, 26}));
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(Routines, TimeStandsStillUntilEveryReasonLetsGo) {
    const double start = frame::time();
    frame::Stillness paused{"a paused run"};
    {
        frame::Stillness ad{"an ad"};
        paused.hold();
        ad.hold();
        ad.hold();  // held twice is held once
        paused.release();
        run(1);
        EXPECT_EQ(frame::time(), start);
        ad.release();
        ad.hold();
        paused.hold();
    }  // the ad goes while it is held
    run(1);
    EXPECT_EQ(frame::time(), start);
    paused.release();
    EXPECT_EQ(frame::timeScale(), 1);
    run(1);
    // The tolerance is a little over one frame of 1/60 s.
    EXPECT_NEAR(frame::time(), start + 1, 0.02);
}

TEST_F(Routines, OnlyRealWaitsPassAtTimeScaleZero) {
    auto& script = root().add<Script>();
    frame::Stillness still{"the test holds the time"};
    still.hold();
    script.startRoutine(script.count(2));
    script.startRoutine(script.inRealTime());
    run(1);
    EXPECT_EQ(script.frames, (std::vector<int64_t>{0, -1}));
}

TEST_F(Routines, EndWithTheirHandleOrTheirNode) {
    auto& script = root().addChild("owner").add<Script>();
    script.startRoutine(script.count(9)).stop();
    script.startRoutine(script.nested());
    script.node().setActive(false);
    // Refused on an inactive node: the body does not even run to its first wait, so no frame is
    // noted.
    EXPECT_FALSE(script.startRoutine(script.count(9)).isRunning());
    script.node().setActive(true);
    run(1);
    // One entry from the stopped count and one from nested, which switching the node back on does
    // not resume.
    EXPECT_EQ(script.frames.size(), 2u);

    const auto held = std::make_shared<int>(0);
    script.startRoutine(script.destroyOwner(held));
    run(1);
    EXPECT_EQ(*held, 1);
    // The routine's own copy of the pointer is gone, so its coroutine frame was freed and not
    // merely left suspended.
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
