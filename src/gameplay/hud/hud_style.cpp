/*
 * Gives HUD pieces their shared lettering, light and movement; shout builds on label and sheen,
 * while punch and throb work on a node's scale.
 */
#include "gameplay/hud/hud_style.h"

#include "engine/tween/tween.h"

namespace hud {

Label& label(Node& parent, std::string name, Text text, float fontSize, Color color) {
    return ui::label(parent, std::move(name), std::move(text), fontSize, color).glow(style::NIGHT);
}

Label& shout(Node& parent, std::string name, Text text, float fontSize, Color color) {
    return label(parent, std::move(name), std::move(text), fontSize).font(Font::BoldItalic).upper().tint(sheen(color));
}

Paint sheen(Color color) {
    return {mix(color, Color::white(), 0.6f), color, {0, 0.85f}, {0, 0.4f}};
}

Image& flare(Node& parent, Color color, Vec2 size) {
    return ui::image(parent, "Flare", "fx/glow").stretched().tint(color).size(size.x, size.y).floating();
}

void punch(Node& node, float scale) {
    // An earlier tween would pull against the new scale. All tweens on the node end here, and it
    // settles at 1 whatever its scale was before.
    tween::kill(node);
    node.setScale(scale).cutMotion();
    tween::scale(node, 1, 0.18f);
}

void throb(Node& node, float amount, float period) {
    // Half a sine wave, so each cycle starts and ends at scale 1 and repeats without a jump. An
    // amount of 0.1 peaks at 1.1 halfway.
    const auto pose = [&node, amount](float t) { node.setScale(1 + amount * std::sin(t * glm::pi<float>())); };
    node.add<Animator>().state("Throb", period, pose).then("Throb");
}

}  // namespace hud
