/*
 * Builds the panel of game modes: a head for the song and a scrolling list with one row for each
 * mode. Only what depends on the mode alone is written here, such as its name and description;
 * title, cover, difficulty and stars wait for setSongData. The rows are entered in listItem,
 * through which the panel reaches them.
 */
#include "core/widgets/magic_align.h"
#include "ui/home/panel_expand.h"
#include "ui/songs/song_preview_row.h"
#include "ui/songs/song_rules.h"

namespace {

Node& buildStars(Node& parent, std::string name, int count, Color tint) {
    Box& stars = style::row(parent, std::move(name), 2).width(FIT).at(Anchor::Left);
    for (int i = 0; i < count; ++i) style::icon(stars, "star", 24, tint);
    return stars;
}

StarCounter& buildStarCounter(Node& parent) {
    // The width is that of three stars of 24 with two gaps of 2 between them: 72 + 4 = 76.
    Node& box = style::box(parent, "StarCounter").size(76, 24);
    auto& counter = box.add<StarCounter>();
    // The dull places come first and start at the same left edge as the golden stars, so those
    // cover them one by one. With 1 star earned, one place turns gold and two stay dull.
    buildStars(box, "Places", 3, style::LINE);
    // Index i must hold the picture of i + 1 stars, since setNumStars compares the count with the
    // place in this order.
    for (int count = 1; Node * &picture : counter.stars) {
        picture = &buildStars(box, "Stars" + std::to_string(count), count, style::GOLD);
        ++count;
    }
    return counter;
}

ILvPanelExpand& buildModeRow(Node& parent, GameMode mode) {
    Shape& panel = style::panel(parent, gameModeName(mode)).fill(style::NIGHT.withAlpha(0.45f));
    // The height is a minimum, so a description that wraps can make the row taller.
    panel.minSize(0, 112).padding(style::GAP, 8).gap(0);
    auto& row = panel.node().add<ILvPanelExpand>();
    // setData and the click handlers take the mode from here; without it each row would act for
    // Normal.
    row.gameMode = mode;
    row.modeIcon = &buildGameModeIcon(panel, mode, 52);

    Box& texts = style::column(panel, "Texts", 2).align(Anchor::Left).margin({.left = style::GAP});
    Box& heading = style::row(texts, "Heading", 12);
    row.textModeName = &style::label(heading, "TextModeName", GameModeInfo::getGameModeLocalized(mode), 26);
    row.starCounter = &buildStarCounter(heading);
    row.textDescription = &style::note(texts, "TextDescription", GameModeInfo::getGameModeDescriptionLocalized(mode));
    row.textDescription->fontSize(20).left().wrap(3);

    buildButtonLeaderboard(panel).onClick(row, &ILvPanelExpand::onClickButtonLeaderboard);
    row.groupUnlocked = &style::box(panel, "GroupUnlocked").size(FIT);
    buildButtonPlay(*row.groupUnlocked).onClick(row, &ILvPanelExpand::onClickButtonPlay);
    // Hidden only until the first setData, which shows one of the two groups and hides the other.
    row.groupLocked = &style::box(panel, "GroupLocked").size(FIT).hidden();
    Button& ad = style::iconButton(*row.groupLocked, "ButtonAd", "ad", style::ROSE).width(96);
    ad.onClick(row, &ILvPanelExpand::onClickButtonAd);
    return row;
}

}  // namespace

PanelExpand& buildPanelExpand(Node& parent) {
    Node& card =
        style::card(parent, "PanelExpand").width(672).padding({style::GAP, style::MARGIN, style::GAP, style::GAP});
    auto& panel = card.add<PanelExpand>();
    panel.hideOnTouchOut = true;
    panel.backgroundColor = style::NIGHT.withAlpha(0.75f);
    // The fade-in animation starts the opening of the list. onCreate must have set listviewHeight
    // by then, or the list would open to 0.
    panel.animator().state("FadeIn").event(0.05f, [&panel] { panel.fadeInListview(); });

    Box& head = style::row(card, "Head").padding(8, 0);
    panel.songCover = &style::image(head, "SongCover").cover(16).size(88);
    Box& texts = style::column(head, "Texts", 4).align(Anchor::Left);
    panel.textSongTitle = &style::label(texts, "TextSongTitle", {}, style::FONT_HEADING).left();
    panel.textSongTitle->node().add<MagicAlign>();
    panel.textDifficulty = &style::label(texts, "TextDifficulty", {}, 24);
    // This is the Close without arguments, which also brings the song list screen back.
    style::iconButton(head, "ButtonClose", "close").onClick([&panel] { panel.Close(); });

    panel.listview = &ui::scrollView(card, "Listview");
    // The order is settled once, while building, so a row keeps its place whichever song the panel
    // shows.
    for (const GameMode mode : songRules::modeOrder(FirstPlayingMode::normal, 0)) {
        panel.listItem.push_back(&buildModeRow(panel.listview->content().gap(8), mode));
    }
    return panel;
}
