// The home screen's shop: the VIP offer, themes, planets, roads and free gems on one scrolling page.
#pragma once

#include "core/events.h"
#include "engine/ui/scroll_view.h"
#include "ui/popups/back_press_handler.h"

class PageShop : public Listening<BackPressComponent, LoggedInEvent> {
public:
    static inline Ref<PageShop> instance;

    void scrollToCategoryGem();
    void scrollToCategoryVip();
    /// Counts the gem label from that number to the balance.
    void updateUiGem(int fromGems);
    /// For what the player has gained elsewhere while the page was showing.
    void updateRows();

    void onCreate() override { instance = this; }
    bool onBackPress() override;
    void OnEvent(LoggedInEvent /*event*/) override { updateRows(); }

    ScrollView* list = nullptr;
    Node* itemCatGem = nullptr;
    Node* itemGemFree = nullptr;
};

/// Fills its parent.
PageShop& buildPageShop(Node& parent);
