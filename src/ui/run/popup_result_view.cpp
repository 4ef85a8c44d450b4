/*
 * Builds the node tree of the result screen and wires its buttons to the popup's handlers. The
 * component is added to the page first; each builder then appends its own block and stores
 * pointers to the nodes that change later. The step sequence uses these pointers without testing
 * them, so they must be set before the first step runs. Texts that depend on the run start empty
 * or at zero, and the stars start inactive, ready for the sequence to bring them in.
 */
#include "core/widgets/magic_align.h"
#include "music/song_previewer.h"
#include "platform/device_info.h"
#include "ui/home/song_list.h"
#include "ui/profile/ui_user_director.h"
#include "ui/rewards/ui_gem_director.h"
#include "ui/run/celebration.h"
#include "ui/run/popup_result.h"
#include "ui/songs/song_looks.h"

namespace {

void buildScore(PopupResult& popup) {
    Box& head = style::column(popup.node(), "Head", 0);
    head.padding({style::MARGIN, deviceInfo::hasCutOut() ? 88.0f : 32.0f, style::MARGIN, 0});
    popup.textSongTitle = &style::label(head, "TextSongTitle", {}, style::FONT_TITLE);
    popup.textSongTitle->node().add<MagicAlign>();
    popup.textDifficulty = &style::label(head, "TextDifficulty", {}, 24).margin({.top = 2});

    Box& stage = style::box(head, "Stage").height(STAR_ARC_HEIGHT);
    popup.sunShineFx = buildSunShine(stage, 560);
    popup.activeStars = buildStarArc(stage);
    // showStars activates them one by one from the left of the array. With two stars earned,
    // indices 0 and 1 appear and the third stays inactive.
    for (Node* star : popup.activeStars) star->setActive(false);

    popup.textScoreValue = &style::label(head, "TextScoreValue", "0", 104).height(128).margin({.top = -8});
    // The fixed height keeps the row's place while both of its labels are hidden, so the layout
    // below does not move when one appears.
    Box& record = style::box(head, "Record").height(40).margin({.top = -8});
    Label& newRecord = style::caption(record, "TextNewRecord", tr("new_record"), style::GOLD).fontSize(26).hidden();
    // Kept as a node because its active state carries meaning: celebrate reads it to learn whether
    // the run set a record. Showing it therefore also brings the pulse and the record sound, and
    // confetti for a run with one or two stars.
    popup.textNewRecord = &newRecord.node();
    popup.textBestScore = &style::label(record, "TextBestScore", {}, 26, style::QUIET).hidden();
}

// The badge's ring stays as a frame: here the level runs along a bar.
void buildLevelBar(PopupResult& popup, Node& parent) {
    UiUserDirector& badge = buildUiUserDirector(parent, "UserBadge", 76);
    badge.followsXp = false;  // the result counts the level up itself
    Box::of(badge.node()).width(FILL).gap(20);
    Box& progress = style::column(badge.node(), "Progress", 8).align(Anchor::Left);
    // Moved into the column before the bar is made, so that the text comes first and the bar under
    // it.
    badge.textBadge->node().setParent(progress);
    badge.levelFill = &style::progressBar(progress, "LevelBar");
    popup.uiUserDirector = &badge;
}

// Two rows that the sequence counts up together: what the run earned above, the player's totals
// below. The totals must be able to show a value older than the booked one, since the count begins
// at the state before the grant.
void buildRewards(PopupResult& popup) {
    Shape& panel = style::panel(popup.node(), "Rewards").column(12).padding(style::MARGIN, style::GAP);
    panel.margin(style::MARGIN, 0);

    Box& earned = style::row(panel, "Earned", 8);
    popup.textXp = &style::label(earned, "TextXp", "0", 36, style::MINT);
    style::label(earned, "TextXpUnit", tr("xp"), 36, style::MINT).margin({.right = 32});
    // showEarned writes here only once the counted gems exceed zero, so a run without gems keeps
    // this "0", while the XP label gets its "+" from the first count on.
    popup.textGemReward = &style::iconLabel(earned, "TextGemReward", "gem", "0", 36);
    style::spacer(earned);
    popup.buttonX2Reward = &style::adButton(earned, "ButtonDoubleRewards", tr("times_two")).size(168, style::TOUCH);
    popup.buttonX2Reward->onClick(popup, &PopupResult::onClickButtonDoubleRewards);

    Box& totals = style::row(panel, "Totals", style::MARGIN);
    buildLevelBar(popup, totals);
    popup.uiGemDirector = &buildUiGemDirector(totals);
    popup.uiGemDirector->node().get<Shape>()->fill(style::NIGHT.withAlpha(0.6f)).minSize(168, 0);
}

// The frame that both offers share; the caller fills it from left to right.
Node& buildOffer(PopupResult& popup, std::string name) {
    return style::hero(popup.node(), std::move(name))
        .radius(style::RADIUS)
        .height(104)
        .padding(style::MARGIN, 0)
        .margin(style::MARGIN, 0);
}

// The label takes the remaining width, which pushes whatever the caller adds next to the far end.
// The row is returned so that the popup can switch it as a whole.
Node* buildTextUnlocked(Node& offer, std::string name, SongDifficulty difficulty, Text text) {
    Box& news = style::row(offer, std::move(name));
    showDifficulty(style::image(news, "ImageDifficulty").size(56), difficulty);
    style::label(news, "Label", std::move(text)).left().wrap(2).width(FILL);
    return &news.node();
}

// The song offer holds both unlock texts beside a single play button. Nothing is hidden here:
// which offer and which text appear is left to the popup, through the stored pointers.
void buildOffers(PopupResult& popup) {
    Node& song = *(popup.groupModeUnlocked = &buildOffer(popup, "GroupModeUnlocked"));
    popup.textUnlockedNormal =
        buildTextUnlocked(song, "TextUnlockedNormal", SongDifficulty::Normal, tr("unlocked_normal"));
    popup.textUnlockedHard = buildTextUnlocked(song, "TextUnlockedHard", SongDifficulty::Hard, tr("unlocked_hard"));
    style::coloredButton(song, "ButtonPlayUnlockedMode", style::TEXT, {}, "play")
        .size(168, style::TOUCH)
        .onClick(popup, &PopupResult::onClickButtonPlayUnlockedMode);

    Node& bonus = *(popup.groupGemBonus = &buildOffer(popup, "GroupGemBonus"));
    style::image(bonus, "ImageGems", "ui/gem_pile_2").size(80);
    style::label(bonus, "Label", tr("gem_bonus")).left().wrap(2).width(FILL);
    Button& watch = style::coloredButton(bonus, "ButtonGetGemBonus", style::TEXT, "+", "ad").size(168, style::TOUCH);
    // The label begins as a bare "+"; the pointer is kept so that the amount can be written once
    // it is known.
    popup.textGemBonusAmount = style::partsOf(watch.onClick(popup, &PopupResult::onClickButtonGetGemBonus)).label;
}

void buildFooter(PopupResult& popup) {
    // The box is one margin taller than the buttons, which hang from its top, so the margin is
    // left free beneath them.
    popup.footerButtons = &style::box(popup.node(), "FooterButtons").height(style::BUTTON_HEIGHT + style::MARGIN);
    Box& buttons = style::row(*popup.footerButtons, "Buttons", 12).at(Anchor::Top).padding(style::MARGIN, 0);
    // The handler is a parameter of its own type because each button passes a member function of
    // the popup. The column layout puts the icon above the text.
    const auto addSmall = [&](std::string name, std::string_view key, std::string_view icon, auto handler) {
        Button& button = style::button(buttons, std::move(name), tr(key), icon).onClick(popup, handler);
        button.column(0).align(Anchor::Center).padding(8, 0);
        style::partsOf(button).shape->radius(32);
        style::partsOf(button).icon->size(36);
        style::partsOf(button).label->fontSize(20);
    };
    addSmall("ButtonHome", "home", "home", &PopupResult::onClickButtonHome);
    addSmall("ButtonRestart", "retry", "retry", &PopupResult::onClickButtonRestart);
    Button& next = style::primaryButton(buttons, "ButtonNextSong", tr("next")).weight(1.6f);
    style::partsOf(next.onClick(popup, &PopupResult::onClickButtonNextSong)).shape->radius(32);
    addSmall("ButtonShare", "share", "share", &PopupResult::onClickButtonShare);
}

}  // namespace

// The footer is added to the page and not to the list's content, so it stays in place while the
// songs scroll.
PopupResult& buildPopupResult(Node& parent) {
    Node& page = style::page(parent, "PopupResult");
    auto& popup = page.add<PopupResult>();
    popup.hasPrivateBackground = true;
    page.add<SongPreviewer>();
    buildScore(popup);
    buildRewards(popup);
    buildOffers(popup);

    ScrollView& list = style::list(page, "ListSongs");
    list.content().padding(style::MARGIN, 0);
    popup.songbookAnim = &style::fadeStates(list);
    popup.listSongs = &buildSongList(list.content());
    buildFooter(popup);
    return popup;
}
