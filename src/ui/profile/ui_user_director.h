// The player's badge: avatar, level, rank and VIP sticker.
#pragma once

#include "core/events.h"
#include "core/style.h"
#include "state/level_helper.h"

class NetworkAvatar;

class UiUserDirector : public Listening<Component, UpdateStickerEvent, XpChangedEvent> {
public:
    /// After a sign-in from a popup that has no badge of its own.
    static void reloadAll();

    /// The whole part as the number, the fraction as the fill.
    void fillLevel(float level);
    /// The rank's name, by the player's level or by the level that a count-up has come to.
    void updateNobilityBg(float level);
    void updateNobilityBg() { updateNobilityBg(LevelHelper::level()); }
    void loadAvatar();
    void loadSticker();
    /// After a sign-in. The other badges follow, with the picture once this one has fetched it.
    void reloadUserInfo();

    void onClickButtonSticker();

    void onCreate() override;
    void onDestroy() override;
    void OnEvent(UpdateStickerEvent /*event*/) override { loadSticker(); }
    void OnEvent(XpChangedEvent /*event*/) override;

    // A view wires those that it shows.
    Label* textLevel = nullptr;
    ProgressBar* levelFill = nullptr;
    NetworkAvatar* imageAvatar = nullptr;
    std::string alternativeAvatar;  // a picture's name; empty for the default
    Label* textBadge = nullptr;
    Image* imageSticker = nullptr;
    bool followsXp = true;  // false leaves the level to a count-up

private:
    void onLoadedUserAvatar(bool loaded);

    bool triggerReload_ = false;
};

/// A row as wide as its content: the avatar of that side in its level ring, with level and sticker, and then the rank.
/// Arrange it with `Box::of(badge.node())`.
UiUserDirector& buildUiUserDirector(Node& parent, std::string name = "UserBadge", float side = 88);
