/*
 * Builds the cards that sell or show themes, planets and roads. Each family has one arrangement
 * function, which lays out both the normal card of a row and the card of the focus, so that the
 * focus can take a row's place without a change of layout. A row is a cell of fixed height with a
 * normal card inside; the focus is a hidden card that later moves into such a cell. The focus must
 * be built before its rows, since each row keeps a pointer to it. Filling a row with its data
 * comes last, when its face and buttons are wired.
 */
#include "ui/shop/cosmetic_rows.h"

namespace {

constexpr float THEME_HEIGHT = 240;
constexpr float TILE_HEIGHT = 312;
constexpr float ACTION_FONT = 26;

// Fills a card with a face, and returns the place for its buttons.
using Arrangement = Box& (*)(Shape& card, CosmeticFace& face);

// Sets all three parts of the face. The spacer takes the height that the texts leave, which keeps
// the buttons at the foot of the card.
Box& arrangeTheme(Shape& card, CosmeticFace& face) {
    card.row(style::MARGIN);
    face.image = &style::image(card, "Picture").cover(16).size(192, FILL);
    Box& texts = style::column(card, "Texts", 4).height(FILL).padding({.top = 8});
    face.textName = &style::label(texts, "TextName", {}, style::FONT_HEADING).left().width(FILL);
    face.textDescription = &style::note(texts, "TextDescription", {}).fontSize(24).left().wrap(2).width(FILL);
    style::spacer(texts);
    return style::box(texts, "Actions").size(248, style::TOUCH).at(Anchor::Right);
}

// Leaves `textDescription` null, which `CosmeticFace::show` allows for.
Box& arrangePlanet(Shape& card, CosmeticFace& face) {
    card.column(8);
    face.image = &style::image(card, "Picture").size(FILL).margin(0, -8);
    face.textName = &style::label(card, "TextName", {}, 24).size(FILL, 32);
    return style::box(card, "Actions").height(style::TOUCH);
}

// A road shows its picture alone, so both texts of the face stay null.
Box& arrangeRoad(Shape& card, CosmeticFace& face) {
    card.column(style::GAP);
    face.image = &style::image(card, "Picture").cover(16).size(FILL);
    return style::box(card, "Actions").height(style::TOUCH);
}

// The card fills its parent's height, so a normal card and a focus in the same cell come out
// equally tall.
Shape& buildCard(Node& parent, std::string name) {
    const Paint fill = Paint::vertical(mix(style::CARD, style::VIOLET, 0.16f), style::CARD);
    return style::panel(parent, std::move(name)).fill(fill).height(FILL);
}

// Returns a pointer because the row keeps its buttons as pointers. The gem button does not pass
// through here and keeps its own label size.
Button* action(Button& button) {
    style::partsOf(button).label->fontSize(ACTION_FONT);
    return &button.size(FILL);
}

template <class Focus>
Focus& buildFocus(Node& parent, std::string name, Arrangement arrange) {
    // Stays hidden until `switchToFocus` activates it inside the row of the current entry.
    Shape& card = buildCard(parent, std::move(name)).outline(style::MINT, 4).glow(style::MINT.withAlpha(0.3f)).hidden();
    // Replaces the fill from `buildCard` with a stronger tint: half violet at the top instead of
    // 0.16.
    card.fill(Paint::vertical(mix(style::CARD, style::VIOLET, 0.5f), style::CARD));
    auto& focus = card.node().add<Focus>();
    // The place that holds the buttons on a normal card is turned into a centred row with a check
    // mark and a word.
    Box& mark = arrange(card, focus.face).row(8).align(Anchor::Center);
    style::icon(mark, "check", 36, style::MINT);
    style::label(mark, "TextSelected", tr("selected"), ACTION_FONT, style::MINT);
    return focus;
}

template <class Row>
Row& buildRow(Node& parent, std::string name, float height, Arrangement arrange, ILvCosmeticFocus& focus) {
    Box& cell = style::box(parent, std::move(name)).height(height);
    // The component sits on the cell and not on the card, so hiding `groupNormal` leaves the row
    // itself active and able to hold the focus.
    auto& row = cell.node().add<Row>();
    row.focus = &focus;
    Shape& card = buildCard(cell, "GroupNormal");
    row.groupNormal = &card.node();

    Box& actions = arrange(card, row.face);
    row.buttonSelect = action(style::button(actions, "ButtonSelect", tr("select")));
    row.buttonSelect->onClick(row, &Row::onClickButtonSelect);
    row.buttonWatchAd = action(style::adButton(actions, "ButtonWatchAd", tr("unlock")));
    row.buttonWatchAd->onClick(row, &Row::onClickButtonWatchAd);
    // The 0 is a placeholder. `setOffer` writes the real price through `textPrice`, which points
    // at this button's own label.
    row.buttonGem = &style::gemButton(actions, "ButtonPurchaseGem", 0).size(FILL);
    row.buttonGem->onClick(row, &Row::onClickButtonPurchaseGem);
    row.textPrice = style::partsOf(*row.buttonGem).label;
    return row;
}

}  // namespace

ILvThemeFocus& buildILvThemeFocus(Node& parent) {
    return buildFocus<ILvThemeFocus>(parent, "ThemeFocus", arrangeTheme);
}

ILvPlanetFocus& buildILvPlanetFocus(Node& parent) {
    auto& focus = buildFocus<ILvPlanetFocus>(parent, "ButtonCurrent", arrangePlanet);
    // The planet focus can be pressed as a whole; the press goes to the virtual
    // `onClickButtonCurrent`.
    style::pressable(focus.node()).onClick(focus, &ILvPlanetFocus::onClickButtonCurrent);
    return focus;
}

ILvRoadFocus& buildILvRoadFocus(Node& parent) {
    return buildFocus<ILvRoadFocus>(parent, "RoadFocus", arrangeRoad);
}

void buildCosmeticRow(Node& parent, const ThemeInfo& info, ILvThemeFocus& focus) {
    buildRow<ILvTheme>(parent, info.id, THEME_HEIGHT, arrangeTheme, focus).setData(info);
}

void buildCosmeticRow(Node& parent, const PlanetInfo& info, ILvPlanetFocus& focus) {
    // The name carries the number of the entry: id 3 gives a cell called "Planet3".
    buildRow<ILvPlanet>(parent, "Planet" + std::to_string(info.id), TILE_HEIGHT, arrangePlanet, focus).setData(info);
}

void buildCosmeticRow(Node& parent, const RoadInfo& info, ILvRoadFocus& focus) {
    buildRow<ILvRoad>(parent, "Road" + std::to_string(info.id), TILE_HEIGHT, arrangeRoad, focus).setData(info);
}
