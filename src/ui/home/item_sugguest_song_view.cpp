/*
 * Builds both variants of the suggested song's card from one template. buildCard adds the row
 * component, lays out cover, heading and title, and stores their pointers in the row. Each public
 * builder then adds what its variant alone needs: a halo that zooms on the beat, or a play button
 * and a cover that turns.
 */
#include "core/widgets/magic_align.h"
#include "ui/home/item_sugguest_song.h"

namespace {

constexpr float COVER_SIDE = 152;

template <class Row>
Row& buildCard(Node& parent) {
    Node& card = style::hero(parent, "ItemSuggest").height(240).padding({40, 0, style::MARGIN, 0}).gap(40).clip();
    auto& row = card.add<Row>();
    buildSongCover(row, card, COVER_SIDE, COVER_SIDE / 2);
    // Both signs share one handler, which decides by isPreviewing, so it does not matter which of
    // them was pressed. buildSongCover has to come first, since iconPlayPause is read here.
    for (Node* sign : {row.iconPlayPause->iconPlay, row.iconPlayPause->iconPause}) {
        sign->setName("ButtonPlayPause");
        sign->get<Button>()->onClick(row, &SuggestedSongRow::onClickButtonPlayPause);
    }

    Box& texts = style::column(card, "Texts", 2).align(Anchor::Left);
    const Color pale = style::TEXT.withAlpha(0.8f);
    Box& heading = style::row(texts, "Heading", 8);
    style::caption(heading, "TextUpNext", tr("up_next"), pale).fontSize(20).margin({.right = 8});
    row.imageGameMode = &style::image(heading, "ImageGameMode").size(28);
    row.textGameMode = &style::label(heading, "TextGameMode", {}, 20, pale);
    Label& title = style::label(texts, "TextTitle", {}, style::FONT_TITLE).left();
    title.node().add<MagicAlign>();
    row.textTitle = &title;
    return row;
}

}  // namespace

ItemSugguestSongV2& buildItemSugguestSongV2(Node& parent) {
    auto& row = buildCard<ItemSugguestSongV2>(parent);
    // The halo measures 152 + 24 = 176, a little more than the cover. It floats so as to take no
    // room in the layout, and index 0 puts it before the cover, which is then drawn over it.
    Shape& halo = style::shape(*row.songCover->node().parent(), "Halo", style::TEXT.withAlpha(0.14f), ROUND);
    halo.outline(style::TEXT.withAlpha(0.45f), 3).size(COVER_SIDE + 24).floating().node().setSiblingIndex(0);
    row.zoomOnBeat = &halo.node();
    row.pulse = {.peak = 1.25f, .riseSeconds = 0.15f, .fallSeconds = 0.45f};
    return row;
}

ItemSugguestSong& buildItemSugguestSong(Node& parent) {
    auto& row = buildCard<ItemSugguestSong>(parent);
    // The cover's own node is what update() turns.
    row.disk = &row.songCover->node();
    Button& disk = style::iconButton(row.node(), "ButtonDisk", "play", style::MINT).size(96);
    disk.onClick(row, &ItemSugguestSong::onClickButtonDisk);
    return row;
}
