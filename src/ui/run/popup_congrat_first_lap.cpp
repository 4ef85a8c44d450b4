#include "ui/run/popup_congrat_first_lap.h"

#include "core/sound_effect.h"
#include "engine/io/prefs.h"
#include "ui/popups/confetti.h"
#include "ui/run/celebration.h"

namespace {

constexpr const char* WAS_SHOWN_KEY = "num_congrat_first_lap";

}  // namespace

// The choice to stop asking is offered from the second time on.
void PopupCongratFirstLap::onCreate() {
    groupDontShowAgain->setActive(prefs::getInt(WAS_SHOWN_KEY) != 0);
    toggleDontShowAgain->setOn(false);
    prefs::setInt(WAS_SHOWN_KEY, 1);
    playSound("reward");
    burstConfetti(node(), {0, 220});
}

void PopupCongratFirstLap::onClickButtonContinue() {
    rememberIfAsked(CompleteFirstLapChoice::RememberContinue);
    resumeRun();
}

void PopupCongratFirstLap::onClickButtonNoThank() {
    rememberIfAsked(CompleteFirstLapChoice::RememberEndGame);
    endRun();
}

void PopupCongratFirstLap::rememberIfAsked(CompleteFirstLapChoice choice) const {
    if (toggleDontShowAgain->isOn()) setCompleteFirstLapChoice(choice);
}

PopupCongratFirstLap& buildPopupCongratFirstLap(Node& parent) {
    Node& card = style::card(parent, "PopupCongratFirstLap");
    auto& popup = card.add<PopupCongratFirstLap>();
    Box& stage = style::box(card, "Stage").height(STAR_ARC_HEIGHT);
    buildSunShine(stage, 460);
    buildStarArc(stage);
    style::title(card, "TextTitle", tr("first_lap_title"));
    style::paragraph(card, "TextContent", tr("first_lap_question")).tint(style::QUIET).margin({.bottom = 8});

    style::primaryButton(card, "ButtonContinue", tr("keep_playing"), "play")
        .onClick(popup, &PopupCongratFirstLap::onClickButtonContinue);
    style::button(card, "ButtonNoThank", tr("see_result")).onClick(popup, &PopupCongratFirstLap::onClickButtonNoThank);

    popup.toggleDontShowAgain = &style::toggleRow(card, "ToggleDontShowAgain", {}, tr("remember_choice"));
    popup.groupDontShowAgain = &popup.toggleDontShowAgain->node();
    popup.groupDontShowAgain->get<Shape>()->fill(style::NIGHT.withAlpha(0.5f));
    return popup;
}
