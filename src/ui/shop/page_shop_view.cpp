/*
 * Assembles the shop page from top to bottom: the order of the calls is the order of the
 * categories in the list. Themes go straight into the content, one below the other, while planets
 * and roads go into grids of two columns. Each family's focus is built before its rows.
 */
#include "ui/rewards/ilv_gem_free.h"
#include "ui/shop/cosmetic_rows.h"
#include "ui/shop/page_shop.h"
#include "ui/shop/page_vip.h"

namespace {

constexpr int GRID_COLUMNS = 2;

// The header is returned so that the caller can keep it as a place to scroll to.
Box& buildCategory(Node& content, std::string name, Text title, Text hint) {
    Box& header = style::column(content, std::move(name), 2).padding({.left = 8, .top = style::MARGIN});
    style::label(header, "TextTitle", std::move(title), style::FONT_HEADING).left().width(FILL);
    style::note(header, "TextHint", std::move(hint)).left().wrap(2).width(FILL);
    return header;
}

// Serves planets and roads alike: the type of `info` picks the overload of `buildCosmeticRow`.
void buildGrid(Node& content, std::string name, const auto& catalogue, auto& focus) {
    Box& grid = style::grid(content, std::move(name), GRID_COLUMNS);
    for (const auto& info : catalogue) buildCosmeticRow(grid, info, focus);
    // With 5 entries, 5 % 2 leaves 1, so a filler takes the empty cell of the last line. With 4 or
    // none, there is no gap to fill.
    if (catalogue.size() % GRID_COLUMNS == 0) return;
    Shape& filler = style::shape(grid, "Reserve", style::CARD.withAlpha(0.35f), style::RADIUS).outline(style::CARD);
    style::icon(filler, "sparkle", 72, style::LINE);
}

}  // namespace

PageShop& buildPageShop(Node& parent) {
    Box& page = style::box(parent, "PageShop");
    auto& shop = page.node().add<PageShop>();
    shop.list = &style::list(page, "List");
    Box& content = shop.list->content();

    buildPageVip(content);

    buildCategory(content, "CatScene", tr("themes"), tr("des_themes"));
    // The focus starts under the page, outside the scrolled content, until the current row takes
    // it in.
    ILvThemeFocus& themeFocus = buildILvThemeFocus(page);
    for (const ThemeInfo& theme : ThemeHelper::listTheme()) buildCosmeticRow(content, theme, themeFocus);

    buildCategory(content, "CatPlanet", tr("planets"), tr("des_planets"));
    buildGrid(content, "PlanetGrid", PlanetHelper::listPlanet(), buildILvPlanetFocus(page));

    buildCategory(content, "CatRoad", tr("roads"), tr("des_roads", {{"MODE", tr("planet_rush")}}));
    buildGrid(content, "RoadGrid", RoadHelper::listRoad(), buildILvRoadFocus(page));

    // `scrollToCategoryGem` measures the offset of this node.
    shop.itemCatGem = &buildCategory(content, "CatGem", tr("gems"), tr("des_gems")).node();
    shop.itemGemFree = &buildILvGemFree(content).node();
    return shop;
}
