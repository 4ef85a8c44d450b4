/*
 * Builds the badge: a level ring around the avatar, with the level chip and the sticker at its
 * corners, and the rank label beside it. The ring, avatar, chip and sticker take their sizes from
 * side.
 */
#include "services/network_picture.h"
#include "ui/profile/ui_user_director.h"

UiUserDirector& buildUiUserDirector(Node& parent, std::string name, float side) {
    Node& row = style::row(parent, std::move(name), 12).width(FIT);
    auto& badge = row.add<UiUserDirector>();

    const float thickness = side / 15;
    Node& ring = style::box(row, "LevelFill").size(side);
    badge.levelFill = &ring.add<ProgressBar>(style::MINT, style::QUIET.withAlpha(0.3f)).ring(thickness);
    // For a side of 184 the ring is about 12.3 thick and the avatar about 142.3 wide, which leaves
    // 1.7 thicknesses on either side.
    const float inner = side - thickness * 3.4f;
    badge.imageAvatar = &style::image(ring, "ImageAvatar").cover(inner / 2).size(inner).node().add<NetworkAvatar>();

    const float chipSide = 20 + side / 6;
    Shape& chip = style::shape(ring, "Level", style::MINT, ROUND).outline(style::NIGHT, 3).size(FIT, chipSide);
    // The minimum width equals the height, so a short number keeps the chip round and a longer one
    // widens it.
    chip.minSize(chipSide, 0).padding(8, 0).floating(Anchor::BottomRight, {4, -4});
    badge.textLevel = &style::label(chip, "TextLevel", {}, std::max(20.0f, chipSide * 0.58f), style::NIGHT);
    badge.imageSticker = &style::image(ring, "ImageSticker").size(side * 0.42f).floating(Anchor::TopRight, {6, 4});

    badge.textBadge = &style::label(row, "TextBadge", {}, style::FONT_SMALL, style::QUIET).left();
    return badge;
}
