/*
 * Draws pieces of paper that burst from a point, slow down, fall and fade. No piece keeps a state:
 * `paint` works out its place, turn and colour from its index and the age, which `update` advances
 * until the node destroys itself.
 */
#include "ui/popups/confetti.h"

#include <cmath>

#include "core/style.h"
#include "engine/scene/frame.h"
#include "engine/scene/motion.h"

namespace {

constexpr int PIECES = 90;
constexpr float LIFE = 2.2f;       // seconds
constexpr float FADE = 0.6f;       // the last seconds of it
constexpr float DRAG = 3.6f;       // a second
constexpr float FALL_SPEED = 260;  // units a second, once the throw has died down
constexpr Color COLORS[] = {style::GOLD, style::ROSE, style::MINT, style::TEXT, Color::hex(0x9A68FF)};

// Evenly strewn in [0, 1), without drawing on the game's random numbers.
float strewn(int piece, float step) {
    // Piece 2 with a step of 0.618034 gives 1.236068, so 0.236068; as an angle that is about 85
    // degrees.
    return std::fmod(float(piece) * step, 1.0f);
}

class Confetti : public Placeable<Confetti, Widget> {
public:
    explicit Confetti(Vec2 from) : from_(from) {}

    void update() override {
        age_ = age_.value() + frame::STEP;
        if (age_.value() >= LIFE) node().destroy();
    }

    void paint(Painter& painter, const Rect& /*rect*/) override {
        const Transform2 base = painter.transform();
        const Vec2 origin = from_ - box().canvasRect().centre();
        const float age = age_.shown(node().wasCut());
        // Distance covered per unit of starting speed. It levels off at 1 / 3.6, so a speed of
        // 1500 carries a piece about 417 units.
        const float thrown = (1 - std::exp(-DRAG * age)) / DRAG;
        // Full until 1.6 seconds, half at 1.9, gone at 2.2.
        const float alpha = clamp01((LIFE - age) / FADE);
        for (int piece = 0; piece < PIECES; ++piece) {
            const float angle = glm::radians(360 * strewn(piece, 0.618034f));
            const float speed = glm::mix(300.0f, 1500.0f, strewn(piece, 0.754878f));
            const float flutter = strewn(piece, 0.569840f);
            const Vec2 velocity = Vec2(std::cos(angle), std::sin(angle) + 0.45f) * speed;
            // `age - thrown` starts at zero and grows ever faster towards one second per second,
            // so the fall sets in as the throw dies down.
            const float fallen = FALL_SPEED * (0.7f + flutter) * (age - thrown);
            const float turn = (flutter - 0.5f) * 900 * age + float(piece) * 40;
            // Squeezes the height between 0.25 and 1, so a piece seems to tumble but never
            // vanishes edge-on.
            const float flip = 0.25f + 0.75f * std::abs(std::cos(age * (4 + 6 * flutter) + float(piece)));
            painter.setTransform(base * Transform2::of(origin + velocity * thrown - Vec2(0, fallen), turn, {1, flip}));
            painter.picture(paper_, Rect::around({0, 0}, Vec2(18 + 12 * flutter)),
                            COLORS[piece % std::size(COLORS)].withAlpha(alpha));
        }
        // Each piece set a transform of its own; this puts back the one painting began with.
        painter.setTransform(base);
    }

private:
    Picture paper_ = Picture::load("fx/confetti");
    Vec2 from_;
    motion::Shown<float> age_ = 0;  // seconds
};

}  // namespace

void burstConfetti(Node& parent, Vec2 from) {
    style::box(parent, "Confetti").floating().node().add<Confetti>(from);
}
