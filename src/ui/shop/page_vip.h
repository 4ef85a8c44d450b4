// Sells the VIP membership for gems, and shows a member's status.
#pragma once

#include "core/events.h"
#include "engine/scene/node.h"

class Label;

class PageVip : public Listening<Component, LoggedInEvent> {
public:
    void updateUI();
    void onClickButtonPayGem();

    void onCreate() override;
    void onEnable() override;
    void OnEvent(LoggedInEvent /*event*/) override { updateUI(); }

    Node* groupVipPrice = nullptr;
    Node* groupVipStatus = nullptr;
    Label* textPrice = nullptr;

private:
    void onPurchaseConfirmed();

    int vipPriceGems_ = 0;
};

PageVip& buildPageVip(Node& parent);
