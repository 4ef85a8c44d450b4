/*
 * Provides the animated layer on which cards are built, and their buttons. `presence_` runs from 0
 * to 1 after opening and back after `close`, and both the card's scale and the sheet's opacity
 * follow it. `close` only starts the way back; `update` ends it by destroying the node and calling
 * back.
 */
#include "platform/sheet.h"

#include "engine/io/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/tween/ease.h"
#include "platform/palette.h"

namespace {

constexpr float FADE_SECONDS = 0.18f;

}  // namespace

Sheet& Sheet::open(std::string name, int order, const Paint& backdrop) {
    Node& canvas = ui::canvas(scenes::persistent(), std::move(name), order);
    auto& sheet = canvas.add<Sheet>();
    // Like a popup, it takes no press until it has been seen: an ad may open under a finger that is still tapping.
    CanvasGroup::of(canvas).appear();
    ui::shape(canvas, "Backdrop", backdrop).solid();
    // `onBack` is looked up at the key press, so a handler assigned after `open` takes effect.
    input::captureKeys(sheet, [&sheet] { sheet.onBack(); });
    return sheet;
}

Shape& Sheet::addCard() {
    Shape& card = ui::shape(node(), "Card", palette::card, 32).outline(palette::line);
    card_ = card.node();
    return card.size(624, FIT).padding(40).column(16);
}

void Sheet::close(std::function<void()> then) {
    // A later call returns here and its `then` is dropped. The first `then` must hold a function,
    // as `update` calls it untested.
    if (std::exchange(closing_, true)) return;
    then_ = std::move(then);
    CanvasGroup::of(node()).interactable = false;
}

void Sheet::update() {
    // Advances by a fixed step. Closing starts from the present value: at 0.5 the way back takes
    // half of 0.18 seconds.
    presence_ = clamp01(presence_ + (closing_ ? -frame::STEP : frame::STEP) / FADE_SECONDS);
    // Grows from 0.85 to full size, and OutBack carries it slightly past that before it settles.
    if (card_) card_->setScale(0.85f + 0.15f * eased(Ease::OutBack, presence_));
    if (!closing_ || presence_ > 0) return;
    node().destroy();
    then_();
}

void Sheet::adjustLook(Look& look) const {
    // Multiplied in, so an opacity that is already set still counts.
    look.opacity *= eased(Ease::OutQuad, presence_);
}

// Gives the button its look only; the caller attaches the click handler to the result.
Button& sheetButton(Node& parent, std::string name, Text text, Emphasis emphasis) {
    const bool isMain = emphasis == Emphasis::Main;
    const bool isQuiet = emphasis == Emphasis::Quiet;
    Shape& face = ui::shape(parent, std::move(name),
                            isMain    ? palette::mint
                            : isQuiet ? Color::clear()
                                      : palette::line,
                            ROUND);
    face.size(FILL, isQuiet ? 72 : 88).padding(32, 0);
    if (isMain) face.glow(palette::mint.withAlpha(0.35f));
    ui::label(face, "Text", std::move(text), isQuiet ? 26 : 30,
              isMain    ? palette::night
              : isQuiet ? palette::quiet
                        : palette::text);
    return face.node().add<Button>();
}
