// Takes the changes of the player's state to the backend client and the pending-sync store.
#pragma once

#include "online/attl_helper.h"
#include "online/parse_client.h"
#include "state/player_sync.h"

// The send methods go to the backend client, while the record methods only write to the
// pending-sync store.
class BackendPlayerSync : public PlayerSync {
public:
    void sendGems(int amount) override { ParseClient::updateGems(amount); }
    void sendXp(int amount) override { ParseClient::updateXp(amount); }
    void sendPurchasedPlanet(int id) override { ParseClient::updatePurchasedPlanets(id); }
    void sendPurchasedRoad(int id) override { ParseClient::updatePurchasedRoads(id); }
    void sendSongUnlocked(const std::string& songId) override { ParseClient::setSongUnlocked(songId); }
    void sendSongRecord(const std::string& songId, GameMode mode, int score, int stars) override {
        ParseClient::updateSongRecord(songId, mode, score, stars);
    }

    void recordGems(int amount) override { ATTLHelper::updateGems(amount); }
    // Adds to the pending sum although its name says set, so the amount is a change and not a new
    // total: from nothing pending, 5 and then 3 leave 8.
    void recordMagicBoxes(int amount) override { ATTLHelper::setATTLMagicBoxes(amount); }
    // The store reads the sticker 0 as none pending, so an id of 0 leaves nothing to sync.
    void recordVipSticker(int id) override { ATTLHelper::setATTLVipSticker(id); }
    void recordTheme(const std::string& id) override { ATTLHelper::setATTLTheme(id); }
    void recordCountryCode(const std::string& code) override { ATTLHelper::setATTLCountryCode(code); }

    // Joins a list that holds each id once, whereas recordTheme replaces the one pending choice.
    void recordPurchasedTheme(const std::string& id) override { ATTLHelper::addATTLPurchasedTheme(id); }
    void recordPlanet(int id) override { ATTLHelper::setATTLPlanet(id); }
    void recordRoad(int id) override { ATTLHelper::setATTLRoad(id); }
};
