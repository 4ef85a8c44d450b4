// The rows of a leaderboard, a song's or a season's: the podium of the first three and a line for everyone else.
#pragma once

#include <array>

#include "core/style.h"
#include "online/wire/parse_user.h"
#include "services/network_picture.h"

struct LeaderboardEntry {
    ParseUser user;
    int score = 0;
};

class ILvLeaderboard : public Component {
public:
    static constexpr int PODIUM_PLACES = 3;

    /// The index counts from 0. The row must be shown, or its pictures are not fetched.
    virtual void setData(int index, const LeaderboardEntry& record);
    /// Lets go of the pictures and their downloads.
    void recycle();
    virtual void setNoRecord();

    Shape* itemBackground = nullptr;
    NetworkAvatar* imageAvatar = nullptr;
    NetworkImage* flagImage = nullptr;
    Image* imageSticker = nullptr;
    Label* textName = nullptr;
    Label* textLevel = nullptr;
    Label* textScore = nullptr;
    Label* textRanked = nullptr;  // the podium has medals instead

private:
    void highlight(bool isOwn);
};

/// A place on the podium, where a long name takes two lines.
class GroupTopLeaderboard : public ILvLeaderboard {
public:
    void setData(int index, const LeaderboardEntry& record) override;
    void setNoRecord() override;

    float maxLengthTextName = 190;
    Label* textName2 = nullptr;
    Node* groupActive = nullptr;  // shown while the place is taken

private:
    void showTaken(bool taken);
};

class ILvTopThreeLeaderboard : public Component {
public:
    /// Fills a place, or empties it without a record.
    void setData(int place, const LeaderboardEntry* record);

    std::array<GroupTopLeaderboard*, ILvLeaderboard::PODIUM_PLACES> top{};
};

ILvLeaderboard& buildItemLeaderboard(Node& parent);
ILvTopThreeLeaderboard& buildItemTopLeaderboard(Node& parent);
