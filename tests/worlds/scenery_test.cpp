/*
 * Checks the gates, the layered landscape with its decorations, and the dust emitter by
 * themselves, without a run. Each is built under the stage's root and set off by hand or by beat
 * events, and after some time its visible state is read. Visitors are sent through a gate to see
 * which of them count as an entry. The landscape and dust tests look at fades, at the size of the
 * view and at copies being used again.
 */
#include "engine/render/particle_system.h"
#include "gameplay/character/character.h"
#include "gameplay/track/triggers.h"
#include "support/stage.h"
#include "worlds/gates/gate_view.h"
#include "worlds/scenery/galaxy_particle.h"
#include "worlds/scenery/scenery_view.h"

namespace {

// Looks at direct children only, not at anything deeper.
int countActive(const Node& parent) {
    return int(std::ranges::count_if(parent.children(), &Node::isActive));
}

class Gates : public Stage, public EventListener<int> {
public:
    Gates() { EventRegister::StartEventListener<int>(*this); }

    // Events with other codes add 0.
    void OnEvent(int code) override { entries += code == GameEvent::ENTER_COMPLETION_GATE; }

    // A rolling character when the tag is empty.
    static void passThrough(const char* tag) {
        // Starts in front of the gate and is moved behind it in one jump. The frames run before
        // and after let the gate meet the visitor at both places.
        Node& node = root().addChild("Visitor").setLocalZ(-2);
        if (*tag) node.setTag(tag);
        if (!*tag) node.add<Character>();
        node.add<SphereCollider>(0.2f);
        runFrames(2);
        node.setLocalZ(2);
        runFrames(2);
        node.destroy();
    }

    int entries = 0;
};

TEST_F(Gates, ShowTheLastTwoDigitsOfTheLap) {
    auto& gate = buildHexagonGate(root(), Color::white());
    gate.doAppear();
    const auto digitOf = [](const SpriteRenderer* sprite) {
        // The picture's name ends in its digit; a hidden sprite gives an empty string, so joining
        // both sprites spells the number shown.
        return sprite->node().isActive() ? sprite->picture().name().substr(sprite->picture().name().size() - 1) : "";
    };
    // Lap 105 leaves 05 and shows a plain 5, with no leading zero, while 123 shows 23.
    for (const auto& [lap, shown] : {std::pair{9, "9"}, {10, "10"}, {105, "5"}, {123, "23"}}) {
        gate.setTextLap(lap);
        EXPECT_EQ(digitOf(gate.spriteNumLap1) + digitOf(gate.spriteNumLap2), shown);
        // For a single digit, shown[1] is the closing null character, so the digit stands in the
        // middle; with two, the second moves 0.35 to the side.
        EXPECT_EQ(gate.spriteNumLap2->node().localPosition().x, shown[1] ? 0.35f : 0);
    }
}

TEST_F(Gates, EachKindLeavesInItsOwnTimeAndAtOnceForTheBall) {
    const std::pair<CompletionGate*, float> gates[] = {
        {&buildBlackHoleGate(root(), {}), 1.2f}, {&buildHexagonGate(root(), {}), 2}, {&buildTubeGate(root(), {}), 3}};
    for (const auto& [gate, seconds] : gates) {
        entries = 0;
        gate->doAppear();
        passThrough("Pebble");
        EXPECT_EQ(entries, 0);

        passThrough("");
        EXPECT_EQ(entries, 1);
        // Checked 0.1 seconds before and after the kind's own time, for example at 1.1 and 1.3 for
        // the black hole.
        run(seconds - 0.1f);
        EXPECT_TRUE(gate->node().isActive());
        run(0.2f);
        EXPECT_FALSE(gate->node().isActive());

        // Appearing again arms the gate for a second entry, which the ball then makes.
        gate->doAppear();
        passThrough(BALL_TAG);
        EXPECT_EQ(entries, 2);
        EXPECT_FALSE(gate->node().isActive());
    }
}

TEST_F(Gates, AFadingGateStaysInSightButCountsOnlyOnceUntilItAppearsAgain) {
    auto& gate = buildFadingGate(root(), Color::hex(0x40C0FF));
    gate.doAppear();
    gate.delayedDisappear();
    EXPECT_EQ(gate.particle2->settings.startColor.a, 0);
    run(1.1f);
    EXPECT_TRUE(gate.node().isActive());
    EXPECT_EQ(gate.particle2->settings.startColor, Color::hex(0x40C0FF, 0.4f));

    // The gate is still in sight, but after delayedDisappear a visitor no longer counts until
    // doAppear is called.
    passThrough(BALL_TAG);
    EXPECT_EQ(entries, 0);
    gate.doAppear();
    passThrough(BALL_TAG);
    EXPECT_EQ(entries, 1);
}

using Landscape = Stage;

TEST_F(Landscape, FillsTheViewFadesAndKeepsItsLayersInOrder) {
    auto& landscape = buildLandscape(root(), "fx/glow");
    SpriteRenderer& layer = addLayer(landscape, {"fx/glow", {0, 0}, 100, 3});
    landscape.fitTo({5, 6.4f});
    // Mirrors the landscape, and each later fit must keep the minus sign. A view 3 wide leaves x
    // at 0.5 like y, and one 19.2 wide stretches only x, to 2.
    landscape.node().setScale(landscape.node().scale() * Vec3(-1, 1, 1));
    landscape.fitTo({3, 6.4f});
    EXPECT_EQ(landscape.node().scale(), Vec3(-0.5f, 0.5f, 1));
    landscape.fitTo({19.2f, 6.4f});
    EXPECT_EQ(landscape.node().scale(), Vec3(-2, 0.5f, 1));

    landscape.setSortingOrder(ThemeLandscape::LANDSCAPE_SORTING_ORDER_LOW);
    EXPECT_EQ(layer.sortingOrder, -37);
    landscape.hide(1, nullptr);
    // Halfway through a fade of one second the layer is half visible; after 1.2 seconds the whole
    // node is switched off.
    run(0.5f);
    EXPECT_NEAR(layer.alpha(), 0.5f, 0.03f);
    run(0.7f);
    EXPECT_FALSE(landscape.node().isActive());
    landscape.show(0, nullptr);
    EXPECT_EQ(layer.alpha(), 1);
}

TEST_F(Landscape, DecorationsPulseOnTheirBeatsAndComeToRest) {
    auto& landscape = buildLandscape(root(), "fx/glow");
    Node& scaler = landscape.node().addChild("Scaler");
    // This zoom answers Perfects only, so the five Greats below leave its scale at 1.
    addBeatZoom(landscape, scaler, 2).listenOnPerfect = true;
    const SpriteRenderer& light = *addBeatFade(landscape, {{"fx/glow"}}).sprites[0];
    const Node& ripples = addBeatRipple(landscape, {"fx/ring"}, 2).node();
    runFrames();

    for (int i = 0; i < 5; ++i) BeatActionEvent::Trigger(BeatActionAccuracy::Great);
    run(0.2f);
    EXPECT_EQ(scaler.scale().x, 1);
    EXPECT_EQ(light.alpha(), 1);
    EXPECT_EQ(countActive(ripples), 5);

    run(0.4f);
    BeatActionEvent::Trigger(BeatActionAccuracy::Perfect);
    run(0.12f);
    EXPECT_NEAR(scaler.scale().x, 2, 0.15f);
    run(0.5f);
    EXPECT_EQ(scaler.scale().x, 1);
    EXPECT_EQ(light.alpha(), 0);
    EXPECT_EQ(countActive(ripples), 0);
    // Still five copies, so the later Perfect did not add a sixth.
    EXPECT_EQ(ripples.children().size(), 5u);
}

class Dust : public Stage {
public:
    static GalaxyParticle& addEmitter(Vec2 thickness) {
        auto& dust = root().addChild("Dust").add<GalaxyParticle>();
        dust.prefabs = {[](Node& parent) -> SpriteRenderer& { return parent.addChild("Mote").add<SpriteRenderer>(); }};
        // Set after the component is added but before any frame has run, which is early enough for
        // it to start by itself.
        dust.playOnAwake = dust.fadeInOut = true;
        dust.radius = {4, 2};
        dust.thickness = thickness;
        dust.lifetime = 2;
        dust.speed = 3;
        dust.rateOverTime = 20;
        return dust;
    }
};

TEST_F(Dust, IsBornWithinItsBand) {
    // The hole is the radius less the thickness: (4, 2) - (1, 0.5) = (3, 1.5). A mote must lie
    // outside it on at least one axis.
    const std::pair<Vec2, Vec2> holeOfThickness[] = {{{4, 2}, {0, 0}}, {{1, 0.5f}, {3, 1.5f}}, {{0, 0}, {4, 2}}};
    for (const auto& [thickness, hole] : holeOfThickness) {
        const Node& emitter = addEmitter(thickness).node();
        run(3);
        Vec2 nearest(99);
        for (const Node* mote : emitter.children()) {
            const Vec2 place = glm::abs(mote->localPosition());
            EXPECT_TRUE(place.x <= 4 && place.y <= 2 && (place.x >= hole.x || place.y >= hole.y));
            nearest = glm::min(nearest, place);
        }
        // The smallest x and y are kept separately, so they equal the radius only if every mote
        // sits at a corner, as it must with no thickness.
        EXPECT_EQ(nearest == Vec2(4, 2), thickness == Vec2(0));
    }
}

TEST_F(Dust, ReusesItsCopiesAndLetsThemFinishAfterAStop) {
    GalaxyParticle& dust = addEmitter({4, 2});
    run(20);
    // At 20 motes a second living 2 seconds, about 40 are alive at once, though some 400 are born
    // in this time. Fewer than 65 copies means they are used again.
    EXPECT_LT(dust.node().children().size(), 65u);
    int fullyShown = 0;
    dust.node().forEach<SpriteRenderer>([&](const SpriteRenderer& mote) { fullyShown += mote.alpha() == 1; });
    EXPECT_GT(fullyShown, 20);

    dust.stop();
    run(1);
    EXPECT_GT(countActive(dust.node()), 10);
    run(1.1f);
    EXPECT_EQ(countActive(dust.node()), 0);
    // A finished mote keeps its last place: speed 3 for 2 seconds, towards negative z.
    EXPECT_NEAR(dust.node().child(0).localPosition().z, -6, 0.1f);
}

}  // namespace
