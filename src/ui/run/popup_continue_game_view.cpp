#include "engine/tween/ease.h"
#include "ui/rewards/ui_gem_director.h"
#include "ui/run/popup_continue_game.h"

namespace {

// An outline that keeps rippling away from the button.
Node* buildShine(Button& button, Color color) {
    Shape& ripple = style::shape(button, "Shine", Color::clear(), ROUND).outline(color, 4).floating();
    CanvasGroup& group = CanvasGroup::of(ripple);
    const auto spread = [&group](float t) {
        const float reach = eased(Ease::OutCubic, t);
        group.node().setScale({1 + 0.06f * reach, 1 + 0.36f * reach, 1});
        group.setAlpha(1 - t);
    };
    ripple.node().add<Animator>().state("Ripple", 1, spread).then("Ripple");
    return &ripple.node();
}

void buildCountdown(PopupContinueGame& popup) {
    Box& clock = style::box(popup.node(), "Countdown").height(264).margin({.bottom = 8});
    style::image(clock, "Glow", "fx/glow").tint(style::MINT.withAlpha(0.25f)).additive().size(520).floating();
    style::shape(clock, "Face", style::NIGHT, ROUND).size(240);
    popup.fill = &style::progressBar(clock, "Fill").ring(18).size(256);
    popup.fill->setValue(1);
    popup.textCountdown = &style::label(clock, "TextCountdown", style::number(popup.COUNTDOWN_SECONDS), 128);
}

void buildPayButtons(PopupContinueGame& popup) {
    Node& buttons = *(popup.payButtons = &style::column(popup.node(), "PayButtons", style::MARGIN).node());
    popup.buttonAd = &style::primaryButton(buttons, "ButtonContinueAd", tr("watch_an_ad"), "ad");
    popup.buttonAd->onClick(popup, &PopupContinueGame::onClickButtonContinueAd);
    popup.shineAd = buildShine(*popup.buttonAd, style::MINT);

    Button& gem = style::gemButton(buttons, "ButtonContinueGem", 0).size(FILL, style::BUTTON_HEIGHT);
    popup.buttonGem = &gem.onClick(popup, &PopupContinueGame::onClickButtonContinueGem).node();
    popup.textGemPrice = &style::partsOf(gem).label->fontSize(style::FONT_HEADING);
    style::partsOf(gem).shape->fill(style::ROSE.withAlpha(0.2f));
    style::label(gem, "TextAction", tr("continue"), 30).upper().margin({.right = 12}).node().setSiblingIndex(0);
    popup.shineGem = buildShine(gem, style::ROSE);
}

}  // namespace

PopupContinueGame& buildPopupContinueGame(Node& parent) {
    Node& card = style::card(parent, "PopupContinueGame");
    auto& popup = card.add<PopupContinueGame>();
    style::title(card, "TextTitle", tr("continue_question")).fontSize(52);
    buildCountdown(popup);

    Button& free = style::primaryButton(card, "ButtonContinueFree", tr("continue_free"), "play");
    popup.freeButton = &free.onClick(popup, &PopupContinueGame::onClickButtonContinueFree).node();
    popup.shineFree = buildShine(free, style::MINT);
    buildPayButtons(popup);
    Button& decline = style::textButton(card, "ButtonNoThank", tr("no_thanks")).margin(0, -8);
    popup.buttonNoThank = &decline.onClick(popup, &PopupContinueGame::onClickButtonNoThank).node();

    popup.gemBalance = &buildUiGemDirector(card).node();
    Box::of(*popup.gemBalance).floating(Anchor::TopRight, {0, style::TOUCH + style::GAP});
    return popup;
}
