/*
 * Builds the challenge screen's nodes and hands their pointers to ChallengeScene and
 * ChallengePrizeUI, which fill them in later. Both the songs and the summary are built at once, so
 * a change of season only switches groups on and off. The list starts hidden and appears with the
 * first updateUI.
 */
#include "online/challenge/challenge_count_down.h"
#include "ui/challenge/challenge_prize_ui.h"
#include "ui/challenge/challenge_scene.h"
#include "ui/challenge/ilv_challenge_song.h"
#include "ui/rewards/ui_gem_director.h"

namespace {

void buildHeader(ChallengeScene& screen) {
    Button& back = style::pageHeader(screen.node(), tr("challenge"));
    back.onClick(screen, &ChallengeScene::onClickButtonBack);
    // The page header returns only its back button, so the bar and its title are reached from
    // there.
    Node& header = *back.node().parent();
    header.find("TextTitle")->get<Label>()->margin(96, 0);
    Box::of(buildUiGemDirector(header).node()).floating(Anchor::Right, {-style::MARGIN, 0});
}

// Returns the value label, which shows "--" until the screen sets it. The group's name is made
// before `name` is moved into the label, so these two lines must keep their order.
Label& buildFigure(Node& parent, std::string name, Text caption, Color color) {
    Box& figure = style::column(parent, name + "Group", 0).padding(8, 0);
    Label& value = style::label(figure, std::move(name), "--", style::FONT_HEADING, color).minFontSize(20);
    style::note(figure, "Caption", std::move(caption)).fontSize(20).tint(style::TEXT.withAlpha(0.75f));
    return value;
}

void buildHero(ChallengeScene& screen, ChallengePrizeUI& prizes, Node& parent) {
    Shape& hero = style::hero(parent, "Season").padding(style::GAP).column(12);
    Box& top = style::row(hero, "Top", 12).height(120);
    Box& picture = style::box(top, "Picture").size(120);
    style::rays(picture, 190);
    style::image(picture, "Trophy", "ui/trophy").size(FILL);

    Box& texts = style::column(top, "Texts", 4).align(Anchor::Left);
    // Only this caption is switched by groupEnded; the rest of the hero stays for running and
    // ended seasons alike.
    screen.groupEnded = &style::caption(texts, "TextEnded", tr("season_ended"), style::GOLD).node();
    screen.textSeason = &style::label(texts, "TextSeason", {}, 48).left();
    // Belongs to ChallengePrizeUI although it stands in the hero, away from the table: its
    // onCreate fills this item together with the bands.
    prizes.itemFirstPrize = &buildItemFirstPrize(texts);
    Button& leaderboard = style::iconButton(top, "ButtonLeaderboard", "leaderboard", style::TEXT).size(88);
    leaderboard.margin({.right = 8}).onClick(screen, &ChallengeScene::onClickButtonLeaderboard);

    Shape& figures = style::panel(hero, "Figures").fill(style::NIGHT.withAlpha(0.35f)).padding(0, 8).gap(0);
    screen.textRankedValue = &buildFigure(figures, "TextRankedValue", tr("your_rank"), style::GOLD);
    screen.textTotalScoreValue = &buildFigure(figures, "TextTotalScoreValue", tr("total_score"), style::TEXT);
    screen.textTimeLeft = &buildFigure(figures, "TextTimeLeft", tr("time_left"), style::TEXT);
    // Sits on the label's own node and writes its text through the binding below. showEndedSeason
    // writes to that label as well, after it has stopped the countdown.
    screen.countDown = &screen.textTimeLeft->node().add<ChallengeCountDown>();
    screen.countDown->triggerEvent = true;
    screen.countDown->textCountDown = boundTo(*screen.textTimeLeft, &Label::setText);
}

}  // namespace

ChallengeScene& buildChallengeScene(Node& parent) {
    Node& page = style::page(parent, "ChallengeScene").gap(0);
    // Added before the contents, as the builders below store their pointers in it and bind the
    // buttons to it.
    auto& screen = page.add<ChallengeScene>();
    screen.hasPrivateBackground = true;
    buildHeader(screen);

    // Being hidden also tells onSeasonEnded that no season has been drawn yet.
    screen.listView = &style::list(page, "ListView").hidden();
    style::fadeStates(*screen.listView);
    Node& list = screen.listView->content().padding(style::MARGIN, 0);
    // Must exist before buildHero, which gives it the first prize; buildPrizeTable adds the bands
    // and the glowing item at the end.
    screen.challengePrizeUi = &list.add<ChallengePrizeUI>();
    buildHero(screen, *screen.challengePrizeUi, list);

    screen.groupSongs = &style::column(list, "Songs", 12).node();
    screen.groupSummary = &style::column(list, "Summary", 12).node();
    // Place i holds song i + 1, the order in which showRunningSeason and showEndedSeason hand out
    // the songs. "ItemSong1" is therefore itemSong[0] and shows song 1.
    for (int i = 0; i < ChallengeData::SONG_COUNT; ++i) {
        const std::string number = std::to_string(i + 1);
        screen.itemSong[i] = &buildItemChallengeSong(*screen.groupSongs, "ItemSong" + number);
        screen.itemSummary[i] = &buildItemChallengeSummary(*screen.groupSummary, "ItemSummary" + number);
    }
    // Built last so that the table comes below whichever group of songs is showing.
    buildPrizeTable(*screen.challengePrizeUi, list);
    return screen;
}
