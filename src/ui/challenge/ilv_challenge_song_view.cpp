/*
 * Builds the node trees of the two rows and stores pointers to their parts in the row components.
 * Most texts start empty, and setSong fills them later. The playable row is built with the parts
 * of every state at once, and setSong then shows the ones that fit, so no nodes are made or
 * removed when a song opens or is completed.
 */
#include "ui/challenge/ilv_challenge_song.h"
#include "ui/challenge/popup_unlock_challenge_song.h"

namespace {

constexpr float ROW_HEIGHT = 144;

// Both groups are the third line, and setSong shows one of them at a time. They share the height
// of 28, so the texts above do not move when a song is unlocked.
void buildThirdLine(ILvChallengeSong& row, Node& texts) {
    row.groupUnlocked = &style::row(texts, "GroupUnlocked", 8).height(28);
    row.completionBar = &style::progressBar(*row.groupUnlocked, "CompletionBar").size(88, 10);
    row.textCompletionPercent = &style::label(*row.groupUnlocked, "TextCompletionPercent", {}, style::FONT_SMALL);
    style::icon(*row.groupUnlocked, "trophy", 22, style::GOLD).margin({.left = 8});
    row.textScore = &style::label(*row.groupUnlocked, "TextScore", {}, style::FONT_SMALL, style::GOLD);

    row.groupLocked = &style::row(texts, "GroupLocked", 8).height(28);
    style::note(*row.groupLocked, "TextHint", tr("finish_song_above")).fontSize(20).left();
}

// All handlers are bound here once and read the row's current data when clicked, so setSong never
// has to bind them again.
void buildButtons(ILvChallengeSong& row, Node& panel) {
    Button& question = style::iconButton(panel, "ButtonSongModeQuestion", "help", Color::clear()).margin(-6, 0);
    style::partsOf(question).icon->tint(style::QUIET).size(32);
    question.onClick(row, &ILvChallengeSong::onClickButtonSongModeQuestion);

    row.buttonPlay = &buildButtonPlay(panel).onClick(row, &ILvChallengeSong::onClickButtonPlay);
    // A closed song opens by the song above it, or at once for gems.
    row.buttonUnlock = &style::gemButton(panel, "ButtonUnlock", PopupUnlockChallengeSong::UNLOCK_PRICE);
    row.buttonUnlock->gap(4).padding(12, 0);
    // The icon is added after the price that the button already holds, so it is moved to index 0
    // to stand in front.
    style::icon(*row.buttonUnlock, "lock", 28).node().setSiblingIndex(0);
    row.buttonUnlock->onClick(row, &ILvChallengeSong::onClickButtonUnlock);

    row.buttonGem = &style::gemButton(panel, "ButtonRetryGems", ILvChallengeSong::RETRY_PRICE).gap(4).padding(12, 0);
    row.buttonGem->onClick(row, &ILvChallengeSong::onClickButtonRetryGems);
    row.buttonAd = &style::adButton(panel, "ButtonRetryAd", {}).size(128, style::TOUCH).gap(8);
    row.buttonAd->onClick(row, &ILvChallengeSong::onClickButtonRetryAd);
    for (Button* retry : {row.buttonGem, row.buttonAd}) style::icon(*retry, "retry", 32).node().setSiblingIndex(0);
}

}  // namespace

// buildSongRowBody has to come first, since the steps after it take over its artist label and look
// up its "Texts" node.
ILvChallengeSong& buildItemChallengeSong(Node& parent, std::string name) {
    Shape& panel = style::panel(parent, std::move(name));
    auto& row = panel.node().add<ILvChallengeSong>();
    buildSongRowBody(row);
    panel.height(ROW_HEIGHT);

    // The mode stands where other rows have the artist.
    row.textSongMode = &std::exchange(row.textArtist, nullptr)->font(Font::Bold).upper();
    // The label was taken from textArtist, which is now null, so the row reaches it through
    // textSongMode alone. The node's name follows the new use.
    row.textSongMode->node().setName("TextSongMode");
    buildThirdLine(row, Box::of(*panel.node().find("Texts")).gap(2));
    buildButtons(row, panel);
    return row;
}

// Has no buttons and no locked state. Title, mode and score stay empty until setSong runs.
ILvChallengeSummary& buildItemChallengeSummary(Node& parent, std::string name) {
    Node& panel = style::panel(parent, std::move(name)).height(SONG_ROW_HEIGHT);
    auto& row = panel.add<ILvChallengeSummary>();
    row.songCover = &style::image(panel, "SongCover").cover(16).size(96);

    Box& texts = style::column(panel, "Texts", 6).align(Anchor::Left);
    row.textSongTitle = &style::label(texts, "TextSongTitle", {}).left();
    Box& byline = style::row(texts, "Byline", 8);
    row.imageDifficulty = &style::image(byline, "ImageDifficulty").size(22);
    row.textSongMode = &style::note(byline, "TextSongMode", {}).font(Font::Bold).upper();
    row.textScore = &style::label(panel, "TextScore", {}, style::FONT_HEADING, style::GOLD).margin({.right = 8});
    return row;
}
