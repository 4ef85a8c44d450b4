// The catalogue of the rush mode's roads, the selected one and those the player owns.
#pragma once

#include <string>
#include <vector>

struct RoadInfo {
    int id = 0;
    int price = 0;  // gems
    std::string filePath;

    bool isTypeAd() const { return price == -1; }
};

class RoadHelper {
public:
    static constexpr int RANDOM_ROAD_ID = 1010;

    static const std::vector<RoadInfo>& listRoad();
    static int roadId();

    static void initRoadId();
    static bool isRandomRoad(int id) { return id == RANDOM_ROAD_ID; }
    // For the random entry or an unknown id: a free or owned road, drawn anew at each call.
    static const std::string& getCurrentRoadFilePath();

    static bool isOwned(int id);
    static void setOwnedRoadToLocal(int id);
    static void setOwned(int id);
    static void setOwnedAndSetCurrent(int id);
    static void changeRoadInLocal(int id);
    static void changeRoad(int id);
};
