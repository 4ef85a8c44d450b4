/*
 * Builds the stars and light effects for the popups of a run. The moving ones each carry an
 * animator of their own that ignores the time scale, so they play while the game is paused or
 * slowed. Their poses depend only on the share of the state that has passed.
 */
#include "ui/run/celebration.h"

#include <cmath>
#include <numbers>

#include "engine/tween/ease.h"

namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;

Animator& addClock(Node& node) {
    auto& animator = node.add<Animator>();
    animator.unscaled = true;
    return animator;
}

Image& buildLight(Node& parent, std::string name, std::string_view picture, Color color, float side) {
    return style::image(parent, std::move(name), picture).tint(color).additive().size(side).floating();
}

}  // namespace

std::array<Node*, 3> buildStarArc(Node& parent) {
    std::array<Node*, 3> stars{};
    for (int index = 0; index < 3; ++index) {
        // Runs -1, 0, 1: the outer stars sit 156 to either side, 30 lower than the middle one,
        // smaller and turned 12 degrees in opposite directions.
        const auto side = float(index - 1);
        const Vec2 place{side * 156, side == 0 ? 6 : -24};
        Image& socket = style::image(parent, "StarSocket", "ui/star_big").tint(mix(style::LINE, style::QUIET, 0.4f));
        socket.size(side == 0 ? 180 : 140).floating(Anchor::Center, place).node().setLocalAngles({0, 0, -side * 12});
        // A smaller star in the card's colour, which leaves only a rim of the socket visible.
        style::image(socket, "Hollow", "ui/star_big").tint(style::CARD).size(FILL).node().setScale(0.88f);

        Box& star = style::box(socket, "Star" + std::to_string(index + 1)).floating();
        buildLight(star, "Glow", "fx/glow", style::GOLD.withAlpha(0.45f), 280);
        // Lies within the star, so it spreads when the caller shows that star.
        buildShockwave(star, 360, 0.6f);
        style::image(star, "ImageStar", "ui/star_big_gold").size(FILL);
        stars[size_t(index)] = &star.node();
    }
    return stars;
}

Node& buildSparkles(Node& parent, Vec2 reach) {
    constexpr int COUNT = 18;
    constexpr float GOLDEN_ANGLE = 2.39996f;  // radians; spreads any number of them evenly
    Box& field = style::box(parent, "Sparkles").floating();
    std::array<Image*, COUNT> sparks{};
    for (int index = 0; Image * &spark : sparks) {
        const Color color = index % 3 ? style::GOLD : style::TEXT;
        // The increment sits in the size, after the colour has used the index. Sizes repeat as 24,
        // 32, 40, 48.
        spark = &buildLight(field, "Spark", "fx/spark", color, float(24 + index++ % 4 * 8));
    }

    const auto drift = [sparks, reach](float time) {
        for (int index = 0; index < COUNT; ++index) {
            // Spreads the sparks over the cycle: 5 and 18 share no factor, so all 18 get a
            // different phase. Spark 4 starts at 20/18, which wraps to about 0.11.
            const float age = std::fmod(time + float(index * 5) / COUNT, 1.0f);
            const float angle = float(index) * GOLDEN_ANGLE;
            const Vec3 end{reach * Vec2(std::cos(angle), std::sin(angle)), 0};
            Node& spark = sparks[size_t(index)]->node();
            // Starts 40% of the way out, which keeps the centre clear, and slows towards the edge.
            spark.setLocalPosition(end * (0.4f + 0.6f * eased(Ease::OutQuad, age)));
            // Zero at both ends of a spark's life, so its jump back to the start can't be seen.
            spark.setScale(std::sin(age * HALF_TURN));
        }
    };
    addClock(field).state("Drift", 2.4f, drift).then("Drift");
    return field;
}

Node& buildSunShine(Node& parent, float side) {
    Box& shine = style::box(parent, "SunShineFx").floating();
    buildLight(shine, "Glow", "fx/glow", style::GOLD.withAlpha(0.22f), side);
    style::rays(shine, side, style::GOLD.withAlpha(0.5f));
    buildSparkles(shine, {side * 0.6f, STAR_ARC_HEIGHT / 2});
    return shine;
}

Node& buildShockwave(Node& parent, float side, float seconds) {
    Image& ring = buildLight(parent, "Shockwave", "fx/ring", style::GOLD, side);
    // Has no following state, so it runs once. The captured reference is to the image on the
    // animator's own node, not to a local.
    addClock(ring).state("Spread", seconds, [&ring](float t) {
        // Ends at scale 1, which makes `side` the final width of the ring.
        ring.node().setScale(0.2f + 0.8f * eased(Ease::OutCubic, t));
        ring.setAlpha(1 - t);
    });
    return ring;
}
