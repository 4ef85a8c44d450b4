/*
 * Checks overlaps and sweeps of bare volumes, then triggers, bodies and the downward ray through
 * nodes on a stage. Most of the stage tests use a small ball at the origin, whose Doorman writes
 * down every enter and exit it hears. Comparing that one string checks who was met, how often and
 * in which order.
 */
#include "engine/physics/physics.h"

#include "support/stage.h"

namespace {

struct Doorman : Component, TriggerListener {
    void onTriggerEnter(Collider& other) override {
        heard += "+" + other.node().name();
        // The name is written down first, while the node is surely still there.
        if (destroysVisitors) other.node().destroy();
    }
    void onTriggerExit(Collider& other) override { heard += "-" + other.node().name(); }

    std::string heard;
    bool destroysVisitors = false;
};

struct Physics : Stage {
    Physics() { ball.add<SphereCollider>(0.1f); }

    static Node& box(const char* name, Vec3 position, Vec3 size) {
        Node& node = root().addChild(name).setLocalPosition(position);
        node.add<BoxCollider>(size);
        return node;
    }

    // Must be declared before `doorman`, whose initializer uses it. The constructor's body comes
    // after both, so the collider is added last.
    Node& ball = root().addChild("ball");
    Doorman& doorman = ball.add<Doorman>();
};

TEST(Shapes, TouchByTheirTrueOutlines) {
    const Volume cube{.halfSize = Vec3(1)};
    const glm::mat3 turned = glm::mat3_cast(rotationFromAngles({0, 45, 0}));
    const auto sphere = [](Vec3 centre) { return Volume{true, centre, Vec3(0.5f)}; };
    const auto diamond = [&](Vec3 centre) { return Volume{false, centre, Vec3(1), turned}; };
    // The nearest edge is at (1, 1), about 0.42 away and within the radius of 0.5; from (1.4, 1.4)
    // it is about 0.57. Upright boxes around the shapes would overlap in both cases.
    EXPECT_TRUE(overlaps(cube, sphere({1.3f, 1.3f, 0})));
    EXPECT_FALSE(overlaps(cube, sphere({1.4f, 1.4f, 0})));
    // Turned by 45 degrees, the diamond reaches 1.41 along x, and 1 + 1.41 > 2.4. Along the
    // diagonal the two reach 2.41 together, less than the distance of 2.55 in the next check.
    EXPECT_TRUE(overlaps(cube, diamond({2.4f, 0, 0})));
    EXPECT_FALSE(overlaps(cube, diamond({1.8f, 0, 1.8f})));
    // The position given is the one after the move, so the path runs from z = -2 to 2. At both
    // ends the spheres are apart; only the way between them touches, as 0.9 is less than the
    // radii's sum of 1.
    EXPECT_TRUE(sweep(sphere({0.9f, 0, 2}), {0, 0, 4}, sphere({0, 0, 0})));
    EXPECT_FALSE(sweep(sphere({1.1f, 0, 2}), {0, 0, 4}, sphere({0, 0, 0})));
}

TEST_F(Physics, NothingTunnelsAtAHundredUnitsASecond) {
    // Added before the nearer wall, so the enters must follow the path and not the order of
    // creation. At 100 units a second the half unit between the walls takes 0.005 seconds.
    box("far", {0, 0, 6}, {1, 1, 0.01f});
    box("near", {0, 0, 5.5f}, {1, 1, 0.01f});
    box("aside", {1, 0, 3}, {1, 1, 1});
    auto& body = ball.add<Body>();
    body.useGravity = false;
    body.velocity = {0, 0, 100};
    run(0.2f);
    EXPECT_EQ(doorman.heard, "+near+far-far-near");
}

TEST_F(Physics, JumpsAndDisappearancesAreSilent) {
    Node& thing = box("thing", {0, 0, -5}, Vec3(1));
    runFrames();
    // Without a Body, a change of position is a jump: the way from -5 to 5 leads through the ball
    // but isn't swept.
    thing.setLocalZ(5);
    runFrames();
    EXPECT_EQ(doorman.heard, "");

    thing.setLocalZ(0);
    runFrames(3);
    thing.setActive(false);
    runFrames();
    EXPECT_EQ(doorman.heard, "+thing");

    doorman.destroysVisitors = true;
    thing.setActive(true);
    // The visitor is destroyed while its enter is being told, which must bring neither an exit nor
    // a second enter. Don't use `thing` after this.
    runFrames(3);
    EXPECT_EQ(doorman.heard, "+thing+thing");
}

TEST_F(Physics, AColliderThatHearsOnlyOneTagMeetsOthersOnlyIfTheyListen) {
    ball.get<Collider>()->hearsOnly = "door";
    box("door", Vec3(0), Vec3(1)).setTag("door");
    box("wall", Vec3(0), Vec3(1));
    const Doorman& other = box("guard", Vec3(0), Vec3(1)).add<Doorman>();
    runFrames();
    // The guard has no tag but listens itself, so the pair counts and both sides hear it. The wall
    // neither has the tag nor listens.
    EXPECT_EQ(doorman.heard, "+door+guard");
    EXPECT_EQ(other.heard, "+ball+door+wall");
}

TEST_F(Physics, ABodyFliesAnExactParabola) {
    physics::setGravity({0, -40, 0});
    ball.add<Body>().velocity = {0, 20, 0};
    run(0.5f);
    // The height is 20t - 20t², so 5 after half a second and 0 after one. Adding up velocity and
    // position in plain steps would miss this by an amount that depends on the frame time.
    EXPECT_NEAR(ball.position().y, 5, 1e-4);
    run(0.5f);
    EXPECT_NEAR(ball.position().y, 0, 1e-4);
}

TEST_F(Physics, TheRayFindsTheNearestGroundAndNotItsOwnCollider) {
    box("deep", {0, -0.9f, 0}, {9, 0.1f, 9});
    box("diamond", {0, -0.5f, 0}, {1, 0.2f, 1}).setLocalAngles({0, 45, 0});
    runFrames();
    const auto below = [](Vec3 origin, float length) {
        const auto hit = physics::raycastDown(origin, length);
        return hit ? hit->collider->node().name() : "nothing";
    };
    // The ray starts inside the ball's own collider, which must not count. The turned square
    // reaches 0.71 along x, so 0.65 hits it, but only 0.5 along the diagonal, where (0.45, 0.45)
    // is 0.64 out. Its top is at -0.4, beyond a ray of 0.3.
    EXPECT_EQ(below({0, 0, 0}, 1), "diamond");
    EXPECT_EQ(below({0.65f, 0, 0}, 1), "diamond");
    EXPECT_EQ(below({0.45f, 0, 0.45f}, 1), "deep");
    EXPECT_EQ(below({0, 0, 0}, 0.3f), "nothing");
}

}  // namespace
