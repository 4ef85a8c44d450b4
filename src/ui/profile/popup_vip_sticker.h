// Lets a VIP member choose the sticker on their badge.
#pragma once

#include "state/vip_helper.h"
#include "ui/popups/popup.h"

// One row of the list. buildILvSticker wires the pointers, which setData uses unchecked.
class ILvSticker : public Component {
public:
    void setData(const VIPSticker& sticker);
    void onSelectSticker();

    Image* imageSticker = nullptr;
    Label* textName = nullptr;
    Node* groupFocus = nullptr;

private:
    void switchToFocus();
    void switchToNormal();

    // Kept so that a later press knows which id to store.
    VIPSticker data_;
};

class PopupVipSticker : public Popup {
public:
    // Set in onCreate; rows take their colours from it and close the popup through it.
    static inline Ref<PopupVipSticker> instance;

    void onCreate() override;

    Node* listLayout = nullptr;
    Color normalColor = style::TEXT;
    Color selectedColor = style::MINT;
};

ILvSticker& buildILvSticker(Node& parent);
PopupVipSticker& buildPopupVipSticker(Node& parent);
