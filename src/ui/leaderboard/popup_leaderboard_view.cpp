/*
 * Builds the popup of a song's leaderboard: the shared frame, a panel with the song and the mode
 * tabs, and the shared list below. The song's texts and cover stay empty until loadData runs. Each
 * tab is added to `tabs` and its mode to `listArrangedMode` in the same call, so one index fits
 * both.
 */
#include "core/widgets/magic_align.h"
#include "ui/leaderboard/popup_leaderboard.h"
#include "ui/songs/song_looks.h"
#include "ui/songs/song_rules.h"

namespace {

void buildSongHead(PopupLeaderboard& popup, Node& parent) {
    Box& head = style::row(parent, "Song");
    popup.songCover = &style::image(head, "SongCover").cover(16).size(88);
    Box& texts = style::column(head, "Texts", 4).align(Anchor::Left);
    popup.textSongTitle = &style::label(texts, "TextSongTitle", {}, style::FONT_HEADING).left();
    popup.textSongTitle->node().add<MagicAlign>();
    Box& byline = style::row(texts, "Byline", 12);
    popup.textDifficulty = &style::label(byline, "TextDifficulty", {}, 24);
    style::shape(byline, "Dot", style::QUIET, ROUND).size(6);
    popup.textMode = &style::caption(byline, "TextMode", {}, style::TEXT);
}

void buildModeTab(PopupLeaderboard& popup, Node& parent, GameMode mode) {
    Node& tab = style::box(parent, "Tab" + gameModeName(mode)).height(style::TOUCH);
    // The two looks lie over each other in one tab. TwoStateObject gets the unselected one first,
    // to match showTab, which sets state 1 on the old tab and state 2 on the new.
    Shape& unselected = style::shape(tab, "Unselected", style::NIGHT.withAlpha(0.45f), 18);
    buildGameModeIcon(unselected, mode, 44).icon->tint(style::QUIET);
    Shape& selected = style::shape(tab, "Selected", style::MINT, 18);
    buildGameModeIcon(selected, mode, 44).icon->tint(style::NIGHT);

    // The size is read before the push_back below, so it is the index that this tab is about to
    // get.
    style::pressable(tab).onClick([&popup, index = int(popup.tabs.size())] { popup.selectTab(index); });
    popup.tabs.push_back(&tab.add<TwoStateObject>(unselected.node(), selected.node()));
    popup.listArrangedMode.push_back(mode);
}

}  // namespace

PopupLeaderboard& buildPopupLeaderboard(Node& parent) {
    Node& page = buildLeaderboardFrame(parent, "PopupLeaderboard");
    // Added before the builders below, as they write into its fields.
    auto& popup = page.add<PopupLeaderboard>();

    Shape& panel = style::panel(page, "Head").column(style::GAP).margin({style::MARGIN, -style::GAP, style::MARGIN, 0});
    buildSongHead(popup, panel);
    Box& tabLayout = style::row(panel, "Tabs", 8);
    for (const GameMode mode : songRules::modeOrder(FirstPlayingMode::normal, 0)) buildModeTab(popup, tabLayout, mode);
    buildLeaderboardList(popup);
    return popup;
}
