/*
 * Fills the sticker list with a row for each catalogue entry and handles the choice. A press on a
 * row checks membership, stores the new id, closes the popup and announces the change to the
 * badges.
 */
#include "ui/profile/popup_vip_sticker.h"

#include "core/events.h"
#include "platform/toast.h"
#include "state/client_user.h"

void PopupVipSticker::onCreate() {
    // Has to come before the loop, because setData picks its text colours through this pointer.
    instance = this;
    for (const VIPSticker& sticker : VIPHelper::listSticker()) {
        ILvSticker& row = instantiate(buildILvSticker, *listLayout);
        row.setData(sticker);
        // The worn sticker moves to the top; the others keep the catalogue's order.
        if (sticker.id == ClientUser::main().stickerId) row.node().setSiblingIndex(0);
    }
}

void ILvSticker::setData(const VIPSticker& sticker) {
    data_ = sticker;
    node().setName("Sticker" + sticker.name);
    imageSticker->setPicture(VIPHelper::getStickerSprite(sticker.id));
    textName->setText(tr("name_sticker" + std::to_string(sticker.id)));
    sticker.id == ClientUser::main().stickerId ? switchToFocus() : switchToNormal();
}

void ILvSticker::switchToFocus() {
    textName->font(Font::Bold).tint(PopupVipSticker::instance->selectedColor);
    groupFocus->setActive(true);
}

void ILvSticker::switchToNormal() {
    textName->font(Font::Medium).tint(PopupVipSticker::instance->normalColor);
    groupFocus->setActive(false);
}

void ILvSticker::onSelectSticker() {
    const ClientUser& user = ClientUser::main();
    if (!user.isVipMember()) return toast::show(tr("msg_sticker_vip_only"));  // to wear one is to be a member
    // Pressing the worn sticker changes nothing and leaves the popup open.
    if (data_.id == user.stickerId) return;
    VIPHelper::setVipSticker(data_.id);
    PopupVipSticker::instance->Close();
    // Sent after the choice is stored, because UiUserDirector answers by reading the sticker id
    // again.
    EventManager::TriggerEvent(UpdateStickerEvent{});
}
