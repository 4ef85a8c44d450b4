/*
 * Builds the nodes of the plain row and of the podium, and points the fields of their components
 * at the labels and pictures. Both use the same helpers for the avatar with its sticker and for
 * the flag with the level. The podium's three places come from one builder that reads its measures
 * from a table. The texts start empty and are written later by setData or setNoRecord.
 */
#include "ui/leaderboard/ilv_leaderboard.h"

namespace {

// The avatar's side counts the ring around it: buildPlace makes the picture 12 smaller, so 152
// leaves 140 for the first place.
struct PodiumLook {
    Color metal;
    float avatarSide;
    float stepHeight;
};

// Indexed by place from 0, so the winner comes first here although the podium shows that column in
// the middle.
constexpr std::array<PodiumLook, ILvLeaderboard::PODIUM_PLACES> PODIUM{{
    {style::GOLD, 152, 168},
    {Color::hex(0xC9D3F0), 120, 144},
    {Color::hex(0xE39A62), 120, 128},
}};

// A corner radius of half the side makes the picture round. The sticker grows with it: 16 + 68 / 4
// = 33 on a plain row, and 16 + 140 / 4 = 51 on the first place.
void buildAvatar(ILvLeaderboard& row, Node& frame, float side) {
    row.imageAvatar = &style::image(frame, "ImageAvatar").cover(side / 2).size(side).node().add<NetworkAvatar>();
    row.imageSticker = &style::image(frame, "ImageSticker").size(16 + side / 4).floating(Anchor::TopRight, {8, 4});
}

void buildFlagAndLevel(ILvLeaderboard& row, Node& parent) {
    Box& line = style::row(parent, "Byline", 8).width(FIT);
    row.flagImage = &style::image(line, "FlagImage").cover(4).size(33, 22).node().add<NetworkImage>();
    row.textLevel = &style::label(line, "TextLevel", {}, style::FONT_SMALL);
}

GroupTopLeaderboard& buildPlace(Node& parent, int index) {
    const PodiumLook& look = PODIUM[index];
    const std::string number = std::to_string(index + 1);
    // The columns stand on the bottom edge, so their different heights read as steps.
    Node& column = style::column(parent, "Place" + number, 0).at(Anchor::Bottom);
    auto& place = column.add<GroupTopLeaderboard>();

    Box& frame = style::box(column, "Frame").size(look.avatarSide);
    // Whatever marks the place as taken goes under this node, so showTaken can switch it in one
    // call. The avatar and the medal hang on the frame and stay.
    place.groupActive = &style::box(frame, "GroupActive").node();
    if (index == 0) {
        style::rays(*place.groupActive, 300);
        style::icon(*place.groupActive, "crown", 72).floating(Anchor::Top, {0, 60});
    }
    style::shape(*place.groupActive, "Ring", look.metal, ROUND).glow(look.metal.withAlpha(0.4f), 24);
    buildAvatar(place, frame, look.avatarSide - 12);
    style::icon(frame, "medal_" + number, 56).floating(Anchor::Bottom, {0, -24});

    // The two name labels share a box of fixed height, so a change from one to the other doesn't
    // move the step below.
    Box& name = style::box(column, "Name").height(64).margin({.top = 24, .bottom = 4});
    place.textName = &style::label(name, "TextName", {}, 26);
    place.textName2 = &style::label(name, "TextName2", {}, style::FONT_SMALL).wrap(2);

    const Paint stone = Paint::vertical(mix(style::LINE, look.metal, 0.22f), style::CARD);
    place.itemBackground = &style::shape(column, "Step", stone, style::RADIUS).height(look.stepHeight);
    place.itemBackground->padding(12, 0).column(8).align(Anchor::Center);
    place.textScore = &style::label(*place.itemBackground, "TextScore", {}, index == 0 ? 42 : style::FONT_HEADING);
    buildFlagAndLevel(place, *place.itemBackground);
    return place;
}

}  // namespace

ILvLeaderboard& buildItemLeaderboard(Node& parent) {
    Shape& panel = style::panel(parent, "ItemLeaderboard").height(96).padding({12, 0, style::MARGIN, 0});
    auto& row = panel.node().add<ILvLeaderboard>();
    row.itemBackground = &panel;
    row.textRanked = &style::label(panel, "TextRanked", {}, style::FONT_BODY, style::QUIET).width(56);
    buildAvatar(row, style::box(panel, "Frame").size(68), 68);

    Box& texts = style::column(panel, "Texts", 2).align(Anchor::Left);
    // A long name shrinks here, down to 24, where the podium changes to a second label.
    row.textName = &style::label(texts, "TextName", {}).minFontSize(24).left();
    buildFlagAndLevel(row, texts);
    row.textScore = &style::label(panel, "TextScore", {}, 30);
    return row;
}

ILvTopThreeLeaderboard& buildItemTopLeaderboard(Node& parent) {
    Node& podium = style::row(parent, "ItemTopLeaderboard", 8).height(480).margin({.bottom = 8});
    auto& block = podium.add<ILvTopThreeLeaderboard>();
    // Built in the order seen on screen, second, first, third, but stored by place: the first
    // column made becomes top[1].
    for (const int index : {1, 0, 2}) block.top[index] = &buildPlace(podium, index);
    return block;
}
