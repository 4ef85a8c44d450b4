/*
 * Builds both forms of the message dialog on a common card, and adds the prize on request. The
 * texts start empty; the label pointers stored here are the ones `setText` writes to later.
 */
#include "ui/popups/common_dialog.h"
#include "ui/popups/confetti.h"

namespace {

CommonDialog& buildMessage(Node& parent) {
    Node& card = style::card(parent, "CommonDialog");
    auto& dialog = card.add<CommonDialog>();
    dialog.textTitle = &style::title(card, "TextTitle", {});
    dialog.textContent = &style::paragraph(card, "TextContent", {}).fontSize(30).margin({.bottom = 16});
    dialog.textContent->minSize(0, 80).maxSize(Layout::UNLIMITED, 760);
    return dialog;
}

// Connects the press to the handler and returns the button's label, which the caller must store
// for `setText`.
Label* wire(Button& button, CommonDialog& dialog, void (CommonDialog::*handler)()) {
    return style::partsOf(button.onClick(dialog, handler)).label;
}

}  // namespace

CommonDialog& buildDialogOneButton(Node& parent) {
    CommonDialog& dialog = buildMessage(parent);
    // A single button counts as the left one, so it runs `button1Action`, and the right label
    // stays null.
    Button& only = style::primaryButton(dialog.node(), "ButtonLeft", {}).width(320);
    dialog.textButtonLeft = wire(only, dialog, &CommonDialog::onClickButtonLeft);
    return dialog;
}

CommonDialog& buildDialogTwoButton(Node& parent) {
    CommonDialog& dialog = buildMessage(parent);
    Box& buttons = style::row(dialog.node(), "Buttons", style::MARGIN);
    dialog.textButtonLeft = wire(style::button(buttons, "ButtonLeft", {}), dialog, &CommonDialog::onClickButtonLeft);
    dialog.textButtonRight =
        wire(style::primaryButton(buttons, "ButtonRight", {}), dialog, &CommonDialog::onClickButtonRight);
    return dialog;
}

void CommonDialog::setPrize(std::string_view picture) {
    Box& prize = style::box(node(), "Prize").height(220);
    // The box was added last; taking the message's index moves it up to just before the message.
    prize.node().setSiblingIndex(textContent->node().siblingIndex());
    style::rays(prize, 380);
    // Between the rays and the picture, so the pieces fly in front of the one and behind the
    // other.
    burstConfetti(prize, {0, 120});
    style::image(prize, "ImagePrize", picture).size(220);
}
