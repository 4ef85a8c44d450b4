/*
 * Moves the page to a category, starts the count of the gem label and refreshes the rows, for the
 * rows and for a login.
 */
#include "ui/shop/page_shop.h"

#include "ui/popups/home_screen.h"
#include "ui/rewards/ui_gem_director.h"
#include "ui/shop/ilv_cosmetic.h"

void PageShop::scrollToCategoryGem() {
    list->scrollTo(list->offsetOf(*itemCatGem), 0.6f);
}

void PageShop::scrollToCategoryVip() {
    // The VIP offer is built first in the list, so it stands at offset 0.
    list->scrollTo(0, 0.4f);
}

void PageShop::updateUiGem(int fromGems) {
    // Without a director there is no count, and the call does nothing.
    if (UiGemDirector::instance) UiGemDirector::instance->countFrom(fromGems);
}

void PageShop::updateRows() {
    std::vector<ILvCosmetic*> rows;  // gathered first, because a row may take the focus from another
    node().forEach<ILvCosmetic>([&rows](ILvCosmetic& row) { rows.push_back(&row); });
    for (ILvCosmetic* row : rows) row->updateUIStatus();
}

bool PageShop::onBackPress() {
    HomeScreen::get().showSongs();
    return false;
}
