#include "ui/run/popup_pause_game.h"

#include "music/song_cover_data.h"
#include "ui/home/songbook.h"
#include "ui/songs/song_looks.h"

namespace {

void buildSongPanel(Node& card, const RunSummary& run) {
    const SongData& song = *run.song;
    Shape& panel = style::panel(card, "Song").fill(style::NIGHT.withAlpha(0.5f)).margin({.bottom = 8});
    style::image(panel, "SongCover").cover(16).size(112).setPicture(SongCoverData::coverOf(song));
    Box& texts = style::column(panel, "Texts", 8).align(Anchor::Left);
    style::label(texts, "TextSongTitle", song.title, style::FONT_HEADING).left();
    Box& byline = style::row(texts, "Byline", 8);
    showDifficulty(style::label(byline, "TextDifficulty", {}, style::FONT_SMALL), song.difficulty);
    style::icon(byline, "mode_" + gameModeName(run.mode), 28, style::QUIET).margin({.left = 8});
    style::note(byline, "TextMode", GameModeInfo::getGameModeLocalized(run.mode));
}

}  // namespace

void PopupPauseGame::onClickButtonExit() {
    if (run_ && run_->summary().isChallenge) Songbook::openChallengeImmediately = true;
    goHome();
}

PopupPauseGame& buildPopupPauseGame(Node& parent) {
    Node& card = style::card(parent, "PopupPauseGame");
    auto& popup = card.add<PopupPauseGame>();
    style::title(card, "TextTitle", tr("paused"));
    if (const Ref<RunForPopups> run = RunForPopups::current()) {
        if (const RunSummary summary = run->summary(); summary.song) buildSongPanel(card, summary);
    }

    style::primaryButton(card, "ButtonResume", tr("resume"), "play")
        .onClick(popup, &PopupPauseGame::onClickButtonResume);
    Box& others = style::row(card, "Buttons");
    style::button(others, "ButtonRestart", tr("restart"), "retry")
        .onClick(popup, &PopupPauseGame::onClickButtonRestart);
    style::button(others, "ButtonExit", tr("exit"), "home").onClick(popup, &PopupPauseGame::onClickButtonExit);
    return popup;
}
