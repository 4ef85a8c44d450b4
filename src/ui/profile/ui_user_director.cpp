/*
 * Fills the player's badge with level, rank, avatar and sticker, and keeps several badges in step
 * through one shared list. A badge joins the list in onCreate and leaves it in onDestroy. After a
 * sign-in, one badge refreshes the level, rank and sticker of the whole list and loads its own
 * picture; its load callback then starts the others.
 */
#include "ui/profile/ui_user_director.h"

#include <cmath>

#include "services/network_picture.h"
#include "state/client_user.h"
#include "state/level_helper.h"
#include "state/nobility_helper.h"
#include "state/vip_helper.h"
#include "ui/popups/canvas_global.h"
#include "ui/profile/profile_popups.h"

namespace {

std::vector<Ref<UiUserDirector>> badges;

}  // namespace

void UiUserDirector::onCreate() {
    badges.emplace_back(this);
    // Comes before the steps below, since the avatar and the sticker are read from the main user.
    ClientUser::initMainUser();
    fillLevel(LevelHelper::level());
    updateNobilityBg();
    loadAvatar();
    loadSticker();
}

void UiUserDirector::onDestroy() {
    // The loops over the list call through its entries unchecked, so a destroyed badge must not
    // stay in it.
    std::erase(badges, Ref(this));
}

// The experience may change while the badge shows: an answer of the backend brings the player's totals.
void UiUserDirector::OnEvent(XpChangedEvent /*event*/) {
    if (!followsXp) return;
    fillLevel(LevelHelper::level());
    updateNobilityBg();
}

void UiUserDirector::fillLevel(float level) {
    if (textLevel) textLevel->setText(std::to_string(int(level)));
    // A level of 7.25 shows "7" with the bar at 0.25; reaching 8.0 empties the bar again.
    if (levelFill) levelFill->setValue(level - std::trunc(level));
}

void UiUserDirector::updateNobilityBg(float level) {
    if (textBadge) textBadge->upper().setText(NobilityHelper::getNobility(int(level)).localizedLabel());
}

void UiUserDirector::loadAvatar() {
    if (!imageAvatar) return;
    NetworkAvatarData avatar = ClientUser::main().createNetworkAvatarData();
    avatar.alternativeAvatarSprite = alternativeAvatar;
    avatar.onLoadedUserAvatar = boundTo(*this, &UiUserDirector::onLoadedUserAvatar);
    imageAvatar->load(*this, std::move(avatar));
}

void UiUserDirector::loadSticker() {
    if (!imageSticker) return;
    const ClientUser& user = ClientUser::main();
    // A stored sticker counts only while the player is a member; otherwise the name stays empty
    // and the image is hidden.
    const std::string picture = user.isVipMember() ? VIPHelper::getStickerSprite(user.stickerId) : "";
    imageSticker->shown(!picture.empty());
    if (!picture.empty()) imageSticker->setPicture(picture);
}

void UiUserDirector::reloadAll() {
    if (!badges.empty()) badges.front()->reloadUserInfo();
}

void UiUserDirector::reloadUserInfo() {
    for (const auto& badge : badges) {
        badge->fillLevel(LevelHelper::level());
        badge->updateNobilityBg();
        badge->loadSticker();
    }
    // Set before the load starts, because the callback consumes it.
    triggerReload_ = true;
    loadAvatar();
}

void UiUserDirector::onLoadedUserAvatar(bool /*loaded*/) {
    // Reads and clears the flag in one step. The loads started below belong to badges whose own
    // flag is normally false, so their callbacks end here instead of setting off further rounds.
    if (!std::exchange(triggerReload_, false)) return;
    for (const auto& badge : badges) {
        if (badge.get() != this) badge->loadAvatar();
    }
}

void UiUserDirector::onClickButtonSticker() {
    profile::openPopupSticker();
}
