// Every change of the player's state that the backend must hear of: PlayerSync::get().sendGems(5).
#pragma once

#include <string>

#include "core/port.h"
#include "state/game_mode.h"

class PlayerSync : public Port<PlayerSync> {
public:
    // To be sent now. Called whether or not the player is signed in: the implementer checks.
    virtual void sendGems(int /*amount*/) {}
    virtual void sendXp(int /*amount*/) {}
    virtual void sendPurchasedPlanet(int /*id*/) {}
    virtual void sendPurchasedRoad(int /*id*/) {}
    virtual void sendSongUnlocked(const std::string& /*songId*/) {}
    virtual void sendSongRecord(const std::string& /*songId*/, GameMode /*mode*/, int /*score*/, int /*stars*/) {}

    // To be kept for a later upload. Called only for a signed-in player.
    virtual void recordGems(int /*amount*/) {}
    virtual void recordMagicBoxes(int /*amount*/) {}
    virtual void recordVipSticker(int /*id*/) {}
    virtual void recordTheme(const std::string& /*id*/) {}
    virtual void recordCountryCode(const std::string& /*code*/) {}

    // To be kept for a later upload, signed in or not.
    virtual void recordPurchasedTheme(const std::string& /*id*/) {}
    virtual void recordPlanet(int /*id*/) {}
    virtual void recordRoad(int /*id*/) {}
};
