/*
 * Builds the consent card on a `Sheet` and turns each way out of it into one yes or no. The two
 * buttons and the back key all go through `Sheet::close`, which heeds only its first call, so
 * `onAnswer` runs once, after the card has faded out.
 */
#include "platform/consent_card.h"

#include "platform/palette.h"
#include "platform/sheet.h"

namespace consentCard {
namespace {

// Nothing here resets it: the guard in `show` relies on the reference testing false once the sheet
// is gone.
Ref<Sheet> showing;

void buildProfile(Node& card, Color accent, const SignInProfile& profile) {
    Node& panel = ui::shape(card, "Profile", palette::night, 24)
                      .outline(accent, 3)
                      .glow(accent.withAlpha(0.3f))
                      .size(FILL, FIT)
                      .margin(0, 8)
                      .padding(24)
                      .row(24);
    ui::image(panel, "Avatar", "ui/avatar").cover(ROUND).size(104);
    Node& lines = ui::column(panel, "Lines", 4).align(Anchor::Left);
    ui::label(lines, "TextName", profile.name, 34, palette::text);
    if (!profile.email.empty()) ui::label(lines, "TextEmail", profile.email, 21, palette::quiet);
}

}  // namespace

void show(const std::string& provider, Color accent, const SignInProfile& profile,
          std::function<void(bool agreed)> onAnswer) {
    if (showing) return;
    instantiate([&] {
        Sheet& sheet = Sheet::open("ConsentCard", SystemOrder::Prompt, palette::night.withAlpha(0.8f));
        showing = sheet;
        const auto answering = [&sheet, &onAnswer](bool agreed) {
            // The handler runs long after `show` has returned, so it holds its own copy of
            // `onAnswer`; the outer lambda may use a reference because it is called only while the
            // card is being built.
            return [&sheet, onAnswer, agreed] { sheet.close([onAnswer, agreed] { onAnswer(agreed); }); };
        };
        sheet.onBack = answering(false);

        Node& card = sheet.addCard();
        ui::image(card, "Icon", "ui/app_icon").cover(28).size(112);
        ui::label(card, "Title", tr("consent_title", {{"PROVIDER", provider}}), 40, palette::text).wrap(2);
        buildProfile(card, accent, profile);
        ui::label(card, "Message", tr("consent_note"), 24, palette::quiet).wrap().margin({.bottom = 16});
        sheetButton(card, "ButtonConsent", tr("continue"), Emphasis::Main).onClick(answering(true));
        sheetButton(card, "ButtonCancel", tr("cancel"), Emphasis::Quiet).onClick(answering(false));
    });
}

}  // namespace consentCard
