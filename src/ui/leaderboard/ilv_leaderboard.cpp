/*
 * Writes records into leaderboard rows and empties the rows again. The base row fills the
 * pictures, texts and highlight; a podium place calls it first and then adds what depends on the
 * result, the taken look and the choice of name label. The podium itself recycles a place before
 * each change, so nothing of the previous player stays behind.
 */
#include "ui/leaderboard/ilv_leaderboard.h"

#include <algorithm>

#include "state/client_user.h"
#include "state/level_helper.h"
#include "state/vip_helper.h"

namespace {

constexpr Color OWN_LEVEL_COLOR = Color::hex(0xDD7403);

// Other players choose their names: whatever one holds, it stays a single line of bounded length.
std::string plainName(std::string name) {
    // The limit is 160 bytes, not letters. If a three-byte letter fills bytes 158 to 160, counted
    // from 0, the loop steps back from 160 to 158 and the letter is dropped whole.
    size_t end = std::min<size_t>(name.size(), 160);
    while (end > 0 && end < name.size() && (name[end] & 0xC0) == 0x80) --end;  // not within a UTF-8 sequence
    name.resize(end);
    // Line breaks and tabs become spaces. The parameter is unsigned because, where char is signed,
    // the bytes of UTF-8 letters would be negative and be replaced as well.
    std::ranges::replace_if(
        name, [](unsigned char letter) { return letter < ' '; }, ' ');
    return name;
}

}  // namespace

void ILvLeaderboard::setData(int index, const LeaderboardEntry& record) {
    const ClientUser user = record.user.toClientUser();
    node().setName("Place" + std::to_string(index + 1));
    if (textRanked) textRanked->setText(std::to_string(index + 1));
    imageAvatar->load(*this, user.createNetworkAvatarData());
    flagImage->load(*this, NetworkImageData::flag(user.country));
    const bool isNameless = record.user.isMainUser() && !ClientUser::main().isSignedIn();
    textName->setText(isNameless ? tr("me") : Text(plainName(user.displayName)));
    textLevel->setText("LV " + std::to_string(LevelHelper::xpToLevelRounded(user.xp)));
    textScore->setText(style::number(record.score));
    highlight(record.user.isMainUser());

    // No sticker has to hide the image, or a reused row would show the last player's.
    const std::string sticker = user.isVipMember() ? VIPHelper::getStickerSprite(user.stickerId) : "";
    imageSticker->shown(!sticker.empty());
    if (!sticker.empty()) imageSticker->setPicture(sticker);
}

// Texts and colours stay, since the next setData overwrites them.
void ILvLeaderboard::recycle() {
    imageAvatar->clear();
    flagImage->load(*this, NetworkImageData::flag(""));
    imageSticker->hidden();
}

void ILvLeaderboard::setNoRecord() {
    textName->setText({});
    textScore->setText("0");
    textLevel->setText("LV1");
    highlight(false);
}

void ILvLeaderboard::highlight(bool isOwn) {
    textName->tint(isOwn ? style::GOLD : style::TEXT);
    textScore->tint(isOwn ? style::GOLD : style::TEXT);
    textLevel->tint(isOwn ? OWN_LEVEL_COLOR : style::QUIET);
    itemBackground->outline(style::GOLD.withAlpha(0.7f), isOwn ? 3 : 0);
}

void GroupTopLeaderboard::setData(int index, const LeaderboardEntry& record) {
    ILvLeaderboard::setData(index, record);
    showTaken(true);
}

void GroupTopLeaderboard::setNoRecord() {
    ILvLeaderboard::setNoRecord();
    showTaken(false);
}

// Must run after the name and its tint are set, as it measures textName and copies both. With the
// limit of 190, a name 200 wide moves to textName2, while one of exactly 190 stays.
void GroupTopLeaderboard::showTaken(bool taken) {
    groupActive->setActive(taken);
    CanvasGroup::of(node()).setAlpha(taken ? 1 : 0.45f);

    const bool isLong = textName->naturalWidth() > maxLengthTextName;
    textName->shown(!isLong);
    textName2->shown(isLong).tint(textName->color()).setText(textName->text());
}

void ILvTopThreeLeaderboard::setData(int place, const LeaderboardEntry* record) {
    top[place]->recycle();
    if (record) {
        top[place]->setData(place, *record);
    } else {
        top[place]->setNoRecord();
    }
}
