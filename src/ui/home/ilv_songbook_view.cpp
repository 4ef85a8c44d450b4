/*
 * Builds one row of the song list and stores in the row component the pointers through which its
 * logic reaches the controls later. The row gets its common body first, then one group for an
 * unlocked song and one each for a song locked by level, by gems or by an ad. The groups start
 * hidden, so none of them appears until the row's own code shows it. Clicks are bound straight to
 * methods of the row.
 */
#include "ui/home/ilv_songbook.h"

namespace {

Box& buildGroup(ILvSongbook& row, std::string name) {
    return style::row(row.node(), std::move(name), 0).width(FIT).hidden();
}

// The mode that the row will play, over the count of completed ones.
void buildButtonExpand(ILvSongbook& row, Node& parent) {
    Shape& face = style::shape(parent, "ButtonExpand", style::LINE.withAlpha(0.6f), 18).size(80, 80);
    face.column(2).align(Anchor::Center).margin({.right = 12});
    style::pressable(face).onClick(row, &ILvSongbook::onClickButtonExpand);
    Box& mode = style::row(face, "Mode", 4).width(FIT);
    row.imageGameMode = &style::image(mode, "ImageGameMode").size(36);
    style::icon(mode, "down", 16, style::QUIET);
    Box& count = style::row(face, "Count", 3).width(FIT);
    style::icon(count, "star_gold", 20);
    row.textModeCount = &style::label(count, "TextModeCount", {}, 20, style::GOLD);
}

void buildGroupUnlocked(ILvSongbook& row) {
    Box& group = *(row.groupUnlocked = &buildGroup(row, "GroupUnlocked"));
    // These two reach under their neighbours, so that the title keeps its room and they their size.
    Button& favorite = style::iconButton(group, "ButtonFavorite", "heart_outline", Color::clear()).margin(-10, 0);
    favorite.onClick(row, &ILvSongbook::onClickButtonFavorite);
    row.imageFavorite = &style::partsOf(favorite).icon->size(32);
    buildButtonLeaderboard(group).margin(-4, 0).onClick(row, &ILvSongbook::onClickButtonLeaderboard);
    buildButtonExpand(row, group);
    buildButtonPlay(group).onClick(row, &ILvSongbook::onClickButtonPlay);
}

void buildLockedGroups(ILvSongbook& row) {
    row.groupLevel = &buildGroup(row, "GroupLevel");
    Button& unlock = style::coloredButton(*row.groupLevel, "ButtonUnlock", Color::clear(), "-", "lock");
    unlock.size(FIT, style::TOUCH).gap(8).onClick(row, &ILvSongbook::onClickButtonUnlock);
    style::partsOf(unlock).shape->outline(style::LINE, 3);
    style::partsOf(unlock).icon->tint(style::QUIET).size(26);
    row.textUnlockByLevel = &style::partsOf(unlock).label->fontSize(style::FONT_SMALL).tint(style::QUIET).upper();

    row.groupGem = &buildGroup(row, "GroupGem");
    Button& purchase = style::gemButton(*row.groupGem, "ButtonPurchaseGems", 0);
    // onClick gives the button back, so the handler is bound and the price label fetched in one
    // expression.
    row.textGemPrice = style::partsOf(purchase.onClick(row, &ILvSongbook::onClickButtonPurchaseGems)).label;

    row.groupAd = &buildGroup(row, "GroupAd");
    row.adButtons = buildSongAdButtons(*row.groupAd, boundTo(row, &ILvSongbook::onClickButtonWatchAd));
}

}  // namespace

ILvSongbook& buildItemSongbook(Node& parent) {
    Node& panel = style::panel(parent, "ItemSongbook");
    // The component must exist before the builders below run, because they write their pointers
    // into it and bind clicks to it.
    auto& row = panel.add<ILvSongbook>();
    // A long press on the panel runs the same handler as the expand button. That button is hidden
    // with its group, the panel is not, so the handler can also run for a row that shows one of
    // the locked groups.
    style::pressable(panel).onLongPress(row, &ILvSongbook::onClickButtonExpand);
    buildSongRowBody(row);
    buildGroupUnlocked(row);
    buildLockedGroups(row);
    return row;
}
