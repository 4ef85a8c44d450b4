// The catalogue of characters (planets and spaceships), the selected one and those the player owns.
#pragma once

#include <string>
#include <vector>

struct PlanetInfo {
    int id = 0;
    std::string name;
    int price = 0;  // gems
    std::string fileIcon;
    std::string filePrefab;
    bool canRoll = false;
    bool isSpaceship = false;

    bool isTypeAd() const { return price == -1; }
};

class PlanetHelper {
public:
    static constexpr int RANDOM_PLANET_ID = 1011;

    static const std::vector<PlanetInfo>& listPlanet();
    static int planetId();

    static void initPlanetId();
    static bool isRandomPlanet(int id) { return id == RANDOM_PLANET_ID; }
    // For the random entry or an unknown id: a free or owned planet, drawn anew at each call.
    static const PlanetInfo& getCurrentPlanetInfo();

    static bool isOwned(int id);
    static void setOwnedPlanetToLocal(int id);
    static void setOwned(int id);
    static void setOwnedAndSetCurrent(int id);
    static void changePlanetInLocal(int id);
    static void changePlanet(int id);
};
