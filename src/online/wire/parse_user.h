// The backend's record of a player. In an update, gems, boxes and xp are amounts to add, lists are ids to add, and
// 0 or null changes nothing; in an answer they are the totals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ClientUser;

namespace Kelvor::Parse {

struct ParseUser {
    std::optional<std::string> objectId{};
    std::optional<std::string> dName{};  // display name
    std::optional<std::string> pId{};    // sign-in provider
    std::optional<std::string> pUid{};   // the provider's id of the player
    std::optional<std::string> fbId{};
    std::optional<std::string> email{};
    int gems = 0;
    int mb = 0;  // magic boxes
    std::int64_t xp = 0;
    int planet = 0;
    int road = 0;
    std::optional<std::string> theme{};
    std::optional<std::string> cc{};  // country code
    int vsi = 0;                      // VIP sticker id
    std::optional<std::vector<int>> pPlanets{};
    std::optional<std::vector<int>> pRoads{};
    std::optional<std::vector<std::string>> pThemes{};
    std::optional<std::vector<std::string>> pSongs{};

    void fields(auto& field) {
        field("objectId", objectId);
        field("dName", dName);
        field("pId", pId);
        field("pUid", pUid);
        field("fbId", fbId);
        field("email", email);
        field("gems", gems);
        field("mb", mb);
        field("xp", xp);
        field("planet", planet);
        field("road", road);
        field("theme", theme);
        field("cc", cc);
        field("vsi", vsi);
        field("pPlanets", pPlanets);
        field("pRoads", pRoads);
        field("pThemes", pThemes);
        field("pSongs", pSongs);
    }

    bool operator==(const ParseUser&) const = default;

    // What a leaderboard shows of the player on this device, and of any player.
    static ParseUser fromMainUser();
    ClientUser toClientUser() const;
    // Whether this is the record of the player on this device: the own row of a leaderboard.
    bool isMainUser() const;

    // Replaces the player on this device, and their progress, with this account.
    void castToMainUser() const;
    // Adds the account's planets, roads, themes and songs to those of the device.
    void addItemsToLocal() const;

    // For the log.
    std::string ToString() const;
};

}  // namespace Kelvor::Parse

using Kelvor::Parse::ParseUser;
