// The VIP membership, which is the main user's sticker: any id above 0.
#pragma once

#include <string>
#include <vector>

struct VIPSticker {
    int id = 0;
    std::string name;
};

class VIPHelper {
public:
    static constexpr int DEFAULT_VIP_STICKER_ID = 1;

    static const std::vector<VIPSticker>& listSticker();

    static void initVipSticker();
    static void setVipSticker(int id);
    static void setVipStickerToLocal(int id);

    // The name of the sticker's picture; empty when the id has none.
    static std::string getStickerSprite(int id);
};
