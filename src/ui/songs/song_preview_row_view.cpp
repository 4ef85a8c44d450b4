/*
 * Builds the visible parts of a song row and stores pointers to them in the `SongPreviewRow`,
 * which changes them later. `buildSongRowBody` lays out the whole row and calls `buildSongCover`
 * for its picture. The remaining functions build single buttons, or a pair of ad buttons, under
 * whatever parent they are given.
 */
#include "core/widgets/magic_align.h"
#include "ui/songs/song_preview_row.h"

// Everything here is sized from `side`, so one call fits any cover. The function overwrites the
// row's cover pointers, so a row can have only one cover that it animates.
Box& buildSongCover(SongPreviewRow& row, Node& parent, float side, float radius) {
    Box& cover = style::box(parent, "Cover").size(side);
    row.imageOnBeat =
        &style::image(cover, "ImageOnBeat", "fx/glow").tint(style::MINT).additive().size(side * 2).floating().hidden();
    row.songCover = &style::image(cover, "SongCover").cover(radius).size(FILL);
    // Only the picture's node is zoomed. The glow and the two buttons are its siblings, so they
    // keep their size on the beat.
    row.zoomOnBeat = &row.songCover->node();

    // The sign grows more slowly than the cover: a side of 96 gives 28 + 19.2 = 47.2, and an icon
    // of about 26.4 inside it.
    const float signSide = 28 + side / 5;
    Button& play = style::pressable(style::box(cover, "ButtonPreview"));
    play.onClick(row, &SongPreviewRow::onClickButtonPreview);
    style::icon(style::shape(play, "Disc", style::NIGHT.withAlpha(0.5f), ROUND).size(signSide), "play",
                signSide * 0.56f);
    // Starts hidden, so a new row shows the play sign.
    Button& pause = style::pressable(style::box(cover, "ButtonPausePreview")).hidden();
    pause.onClick(row, &SongPreviewRow::onClickButtonPausePreview);
    Shape& disc = style::shape(pause, "Disc", style::NIGHT, ROUND).size(signSide);
    style::icon(disc, "pause", signSide * 0.56f);
    row.iconPause = &CanvasGroup::of(disc);

    row.iconPlayPause = &cover.node().add<IconPlayPause>();
    row.iconPlayPause->iconPlay = &play.node();
    row.iconPlayPause->iconPause = &pause.node();
    return cover;
}

void buildSongRowBody(SongPreviewRow& row) {
    Node& panel = row.node();
    // The panel must already have its `Shape`; the result of `get` is used without a check.
    row.itemBackground = &panel.get<Shape>()->height(SONG_ROW_HEIGHT).gap(0);
    buildSongCover(row, panel, 96, 16);

    Box& texts = style::column(panel, "Texts", 6).align(Anchor::Left).margin({.left = style::GAP, .right = 4});
    row.textTitle = &style::label(texts, "TextTitle", {}).left();
    row.textTitle->node().add<MagicAlign>();
    Box& byline = style::row(texts, "Byline", 8);
    row.imageDifficulty = &style::image(byline, "ImageDifficulty").size(22);
    row.textArtist = &style::note(byline, "TextArtist", {}).left();

    Box& bar = style::box(panel, "PreviewProgress").height(40).margin(style::GAP, 0).floating(Anchor::Bottom, {0, -15});
    row.previewProgress = &bar.node().add<PreviewProgress>();
    bar.node().add<PreviewProgressHandler>(*row.previewProgress);
}

Button& buildButtonPlay(Node& parent) {
    return style::iconButton(parent, "ButtonPlay", "play", style::MINT).width(96);
}

Button& buildButtonLeaderboard(Node& parent) {
    Button& button = style::iconButton(parent, "ButtonLeaderboard", "leaderboard", Color::clear());
    style::partsOf(button).icon->tint(style::QUIET).size(32);
    return button;
}

void SongAdButtons::showAdReady(bool isReady) const {
    buttonAdEnabled->shown(isReady);
    buttonAdDisabled->shown(!isReady);
}

SongAdButtons buildSongAdButtons(Node& parent, const std::function<void()>& onClick) {
    // Both buttons come from the same steps and run the same `onClick`, so a tap on the dimmed one
    // calls it as well.
    const auto build = [&] {
        Button& button = style::adButton(parent, "ButtonWatchAd", tr("watch")).size(FIT, style::TOUCH).gap(8);
        style::partsOf(button).icon->size(36);
        style::partsOf(button).label->fontSize(24);
        return &button.onClick(onClick);
    };
    // Braced initialisers run from left to right, so the enabled button is the first child and the
    // disabled one the second. Neither is hidden here; `showAdReady` picks the one to show.
    const SongAdButtons buttons{build(), build()};
    style::partsOf(*buttons.buttonAdDisabled).shape->fill(style::LINE);
    CanvasGroup::of(*buttons.buttonAdDisabled).setAlpha(0.6f);
    return buttons;
}
