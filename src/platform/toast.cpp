/*
 * Shows one notice at a time on a canvas of the persistent scene. show() removes the current
 * notice and builds a new one, whose Notice widget counts its age, drives the fade and destroys it
 * when its time is up.
 */
#include "platform/toast.h"

#include "engine/io/encoding.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/tween/ease.h"
#include "platform/palette.h"
#include "platform/sheet.h"

namespace toast {
namespace {

constexpr float SHORTEST_STAY = 2;      // seconds
constexpr float LETTERS_A_SECOND = 18;  // a longer text stays until it can have been read
constexpr float FADE_SECONDS = 0.2f;

class Notice final : public Widget {
public:
    explicit Notice(float stay) : stay_(stay) {}

    void update() override {
        age_ += frame::STEP;
        // The widget sits on the pill, so its parent is the canvas and the whole toast goes.
        if (age_ >= stay_) node().parent()->destroy();
    }

    void adjustLook(Look& look) const override {
        // The nearer end of the stay sets the opacity: with a stay of 2.4 it is 0.5 at 0.1
        // seconds, and again at 2.3.
        look.opacity *= clamp01(std::min(age_, stay_ - age_) / FADE_SECONDS);
        look.scale *= 0.9f + 0.1f * eased(Ease::OutBack, clamp01(age_ / FADE_SECONDS));
    }

private:
    float stay_;
    float age_ = 0;
};

Node& buildToast(const Text& text) {
    Node& canvas = ui::canvas(scenes::persistent(), "Toast", SystemOrder::Toast);
    Shape& pill = ui::shape(canvas, "Pill", palette::text, 36).glow(palette::night.withAlpha(0.6f), 24);
    pill.size(FIT, FIT).maxSize(640).padding(36, 20).at(Anchor::Bottom, {0, 264});
    ui::label(pill, "ToastText", text, 26, palette::night).wrap(5);
    const auto letters = static_cast<float>(encoding::codePointCount(text.str()));
    // Both fades come on top of the reading time: 54 letters give 3 + 0.4 seconds, and 18 letters
    // give the minimum, 2 + 0.4.
    pill.node().add<Notice>(std::max(SHORTEST_STAY, letters / LETTERS_A_SECOND) + 2 * FADE_SECONDS);
    return canvas;
}

Ref<Node> showing;

}  // namespace

void show(const Text& text) {
    hide();
    showing = instantiate(buildToast, text);
}

void hide() {
    if (showing) showing->destroy();
}

}  // namespace toast
