/*
 * Puts the road functions over one CosmeticCatalogue, which holds the list, the selection and the
 * ownership. The functions named for local use change only that catalogue, while setOwned and
 * changeRoad call them first and then report to PlayerSync.
 */
#include "state/road_helper.h"

#include "state/cosmetic_catalogue.h"
#include "state/player_sync.h"

namespace {

// Defined before `roads`, which is constructed from it: variables of one file are initialised in
// the order they are written. The random entry has no path of its own.
const std::vector<RoadInfo> ROADS{
    {RoadHelper::RANDOM_ROAD_ID}, {1, 0, "platform01"},  {2, 0, "platform02"},   {3, 10, "platform03"},
    {4, -1, "platform04"},        {5, 30, "platform05"}, {6, 30, "platform06"},  {7, 30, "platform07"},
    {8, -1, "platform08"},        {9, 40, "platform09"}, {10, 40, "platform10"}, {11, 40, "platform11"},
};

CosmeticCatalogue<RoadInfo> roads("road", 1, ROADS);

}  // namespace

const std::vector<RoadInfo>& RoadHelper::listRoad() {
    return roads.entries();
}

int RoadHelper::roadId() {
    return roads.selectedId();
}

void RoadHelper::initRoadId() {
    roads.loadSelection();
}

const std::string& RoadHelper::getCurrentRoadFilePath() {
    return roads.selectedOrDrawn().filePath;
}

bool RoadHelper::isOwned(int id) {
    return roads.isOwned(id);
}

void RoadHelper::setOwnedRoadToLocal(int id) {
    roads.setOwned(id);
}

void RoadHelper::setOwned(int id) {
    setOwnedRoadToLocal(id);
    PlayerSync::get().sendPurchasedRoad(id);
}

void RoadHelper::setOwnedAndSetCurrent(int id) {
    changeRoad(id);  // first, so that the selection leaves with the purchase
    setOwned(id);
}

void RoadHelper::changeRoadInLocal(int id) {
    roads.select(id);
}

void RoadHelper::changeRoad(int id) {
    changeRoadInLocal(id);
    // No sign-in check is needed here, as recordRoad takes the change either way.
    PlayerSync::get().recordRoad(id);
}
