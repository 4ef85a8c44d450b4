/*
 * Builds the daily reward card: a grid of days, a message line and the claim buttons. Day cells
 * and buttons each carry two looks under a TwoStateObject, so the popup's logic only has to pick a
 * state. The order of the two objects is a contract with that logic: for a day the second is
 * today, for a button the first is the one that can be pressed.
 */
#include "ui/rewards/popup_daily_reward.h"

namespace {

ILvPopupDailyReward& buildDay(Node& grid, PopupDailyReward& popup, int index) {
    // The index counts from zero but names and pictures from one: index 0 becomes "Day1" with
    // "ui/gem_pile_1".
    Box& cell = style::box(grid, "Day" + std::to_string(index + 1)).height(216);
    auto& day = cell.node().add<ILvPopupDailyReward>();
    day.imageGemInactiveColor = Color::hex(0xB9AEDD, 0.8f);

    Shape& otherDay = style::shape(cell, "OtherDay", style::NIGHT.withAlpha(0.45f), style::RADIUS).outline(style::LINE);
    Shape& today = style::shape(cell, "Today", Paint::diagonal(style::VIOLET, style::MAGENTA), style::RADIUS);
    today.outline(style::GOLD, 4).glow(style::GOLD.withAlpha(0.45f));
    Box& light = style::box(today, "ButtonToday").margin(4).clip();
    style::rays(light, 240);
    // Today's cell is a second way to claim, with the same handler as the claim button. The button
    // is built into every cell, and setClickable turns it off where it does not apply.
    style::pressable(light).onClick(popup, &PopupDailyReward::onClickButtonClaim);
    day.bgSwitcher = &cell.node().add<TwoStateObject>(otherDay.node(), today.node());

    // Texts and picture hang on the cell and not on either background, so one set serves both
    // looks.
    Box& face = style::column(cell, "Face", 0).height(FILL).padding(8, 14);
    day.textDay = &style::caption(face, "TextDay", {}).letterSpacing(0.04f).size(FILL, 28);
    day.imageGem = &style::image(face, "ImageGem", "ui/gem_pile_" + std::to_string(index + 1)).size(FILL);
    day.textGem = &style::label(face, "TextGem", {}, style::FONT_HEADING).height(40);

    // Starts hidden, so the first setData for a claimed day finds it inactive and lets it pop in.
    Shape& claimed = style::shape(cell, "GroupClaimed", style::MINT, ROUND).outline(style::NIGHT, 4).size(64).hidden();
    style::icon(claimed, "check", 36, style::NIGHT);
    day.groupClaimed = &claimed.node();
    return day;
}

// Adds the look of a button that has nothing to give, and switches between the two.
TwoStateObject& withRestState(Button& button, std::string_view icon) {
    // The switcher goes on the button's parent and the rest look becomes the button's sibling. The
    // button therefore needs a box of its own, which is why the callers wrap each one in
    // style::box.
    Node& slot = *button.node().parent();
    Shape& rest = style::pill(slot, "Rest").fill(style::NIGHT.withAlpha(0.45f)).size(FILL);
    style::icon(rest, icon, 32, style::QUIET);
    // Only a default text: for the doubling button, updateUi replaces it through
    // textX2Unavailable.
    style::label(rest, "Label", tr("claimed"), 26, style::QUIET);
    return slot.add<TwoStateObject>(button.node(), rest.node());
}

void buildButtons(Node& card, PopupDailyReward& popup) {
    Box& buttons = style::row(card, "Buttons").height(style::BUTTON_HEIGHT);

    Button& claim = style::primaryButton(style::box(buttons, "Claim"), "ButtonClaim", tr("claim"));
    popup.buttonClaim = &withRestState(claim.onClick(popup, &PopupDailyReward::onClickButtonClaim), "check");

    Button& twice = style::adButton(style::box(buttons, "X2"), "ButtonDouble", tr("times_two"));
    popup.buttonX2 = &withRestState(twice.onClick(popup, &PopupDailyReward::onClickButtonDouble), "ad");
    // obj2 is the rest look, so this finds the label made in withRestState and not the one on the
    // button.
    popup.textX2Unavailable = popup.buttonX2->obj2->getInChildren<Label>();

    Button& vip = style::primaryButton(style::box(buttons, "VipClaim"), "ButtonClaim", tr("claim_double"));
    // Shares its handler with the plain claim button; onClickButtonClaim takes both shares when
    // the player is a member.
    popup.buttonVipClaim = &withRestState(vip.onClick(popup, &PopupDailyReward::onClickButtonClaim), "check");
}

}  // namespace

// PopupDailyReward::onCreate calls updateUi, which uses the wired pointers unchecked, so it must
// not run before this builder has finished.
PopupDailyReward& buildPopupDailyReward(Node& parent) {
    Node& card = style::card(parent, "PopupDailyReward");
    auto& popup = card.add<PopupDailyReward>();

    Box& heading = style::column(card, "Heading", 4);
    style::title(heading, "TextTitle", tr("daily_reward"));
    style::note(heading, "TextHint", tr("des_daily_reward")).fontSize(24).wrap();

    Box& grid = style::grid(card, "Days", 3);
    // updateUi looks a cell up by listItem[pack.index], so the packs must be listed in index
    // order, starting at 0 and without gaps.
    for (const DRPack& pack : DailyRewardHelper::listDRPack)
        popup.listItem.push_back(&buildDay(grid, popup, pack.index));

    popup.textMessage = &style::paragraph(card, "TextMessage", {}).fontSize(26).wrap(2).size(FILL, 72);
    buildButtons(card, popup);
    makeDismissible(popup);
    return popup;
}
