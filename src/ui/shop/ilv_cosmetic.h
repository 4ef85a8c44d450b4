// What the shop's rows of themes, planets and roads share: each sells, unlocks or selects one catalogue entry.
#pragma once

#include "core/style.h"
#include "ui/rewards/cosmetic.h"

class ILvCosmetic;

/// The picture and the texts of a row or a focus. A family that shows no name or description leaves those null.
struct CosmeticFace {
    void show(const Cosmetic& cosmetic) const;

    Image* image = nullptr;
    Label* textName = nullptr;
    Label* textDescription = nullptr;
};

/// The look of the selected entry. A family has one, which moves from row to row.
class ILvCosmeticFocus : public Component {
public:
    virtual void onClickButtonCurrent() {}

    CosmeticFace face;
    Ref<ILvCosmetic> currentItem;
};

class ILvCosmetic : public Component {
public:
    void updateUIStatus();
    void switchToFocus();

    void onClickButtonPurchaseGem();
    void onClickButtonWatchAd();
    void onClickButtonSelect();

    void onEnable() override { updateUIStatus(); }

    Node* groupNormal = nullptr;
    CosmeticFace face;
    Label* textPrice = nullptr;
    Button* buttonGem = nullptr;
    Button* buttonSelect = nullptr;
    Button* buttonWatchAd = nullptr;
    ILvCosmeticFocus* focus = nullptr;

protected:
    struct Offer {
        Cosmetic cosmetic;
        int price = 0;
        bool isTypeAd = false;
        // For analytics.
        std::string adPlacement;
        std::string itemType;
        std::string itemId;
    };

    void setOffer(Offer offer);

    virtual bool isOwned() const = 0;
    virtual bool isCurrent() const = 0;
    virtual void select() const = 0;
    virtual void setOwnedAndSetCurrent() const = 0;
    virtual void logUnlock() const = 0;
    /// Takes the gems and hands the entry over. Unless overridden, they travel to the backend with the purchase.
    virtual void buy(int price) const;

private:
    bool isUsable() const { return offer_.price == 0 || isOwned(); }
    bool checkBalance() const;
    void onPurchaseConfirmed();
    void onAdWatched();
    void onUnlocked();

    Offer offer_;
};
