/*
 * Keeps the main user's sticker id the same in memory and in the preferences: initVipSticker
 * copies it from the preferences to the user, and setVipStickerToLocal writes both. setVipSticker
 * also reports the change when the player is signed in.
 */
#include "state/vip_helper.h"

#include <algorithm>

#include "engine/io/prefs.h"
#include "state/client_user.h"
#include "state/player_sync.h"

namespace {

constexpr const char* STICKER_KEY = "vip_sticker_id";

void wearSticker(int id) {
    ClientUser& user = ClientUser::main();
    user.stickerId = id;
}

}  // namespace

const std::vector<VIPSticker>& VIPHelper::listSticker() {
    static const std::vector<VIPSticker> stickers{{1, "Fire"},  {2, "Thunder"}, {3, "Leaf"},
                                                  {4, "Water"}, {5, "Moon"},    {6, "Sun"}};
    return stickers;
}

void VIPHelper::initVipSticker() {
    wearSticker(prefs::getInt(STICKER_KEY));
}

void VIPHelper::setVipSticker(int id) {
    setVipStickerToLocal(id);
    if (ClientUser::main().isSignedIn()) PlayerSync::get().recordVipSticker(id);
}

void VIPHelper::setVipStickerToLocal(int id) {
    wearSticker(id);
    prefs::setInt(STICKER_KEY, id);
}

std::string VIPHelper::getStickerSprite(int id) {
    // Checked against the list, so 3 gives "stickers/3" while 0 or 7 gives an empty name.
    const bool exists = std::ranges::count(listSticker(), id, &VIPSticker::id) > 0;
    return exists ? "stickers/" + std::to_string(id) : "";
}
