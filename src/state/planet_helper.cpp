/*
 * Puts one CosmeticCatalogue behind static functions and adds the reports to PlayerSync. The
 * functions named for local use write to this device only; setOwned and changePlanet call them
 * first and then report. Until initPlanetId has loaded the stored selection, planetId gives the
 * default, 1.
 */
#include "state/planet_helper.h"

#include "state/cosmetic_catalogue.h"
#include "state/player_sync.h"

namespace {

// The random entry has to stay first, because the catalogue skips the first element when it draws
// or looks up a planet. Price 0 makes a planet usable by everyone; one at -1 is drawn only if it
// is owned.
const std::vector<PlanetInfo> PLANETS{
    {PlanetHelper::RANDOM_PLANET_ID},
    {1, "Earth Light Blue", 0, "planet2", "Planet2", true, false},
    {4, "Gas Giant Red", 0, "planet4", "Planet4", true, false},
    {8, "Meteor", 20, "planet8", "Planet8", false, false},
    {2, "Frozen A", 10, "planet1", "Planet1", true, false},
    {5, "Mars the Red", -1, "planet5", "Planet5", true, false},
    {6, "Xagobah the Purple", 30, "planet6", "Planet6", true, false},
    {7, "Uranus the Green", 30, "planet7", "Planet7", true, false},
    {3, "Earth Dark Blue", 20, "planet3", "Planet3", true, false},
    {102, "Spaceship Diamond", -1, "spaceship3", "Spaceship3", false, true},
    {100, "Spaceship Topaz", 40, "spaceship1", "Spaceship1", false, true},
    {101, "Spaceship Sapphire", 40, "spaceship2", "Spaceship2", false, true},
    {103, "Spaceship Ruby", 40, "spaceship4", "Spaceship4", false, true},
};

// Stands below PLANETS because objects in one source file are initialised from top to bottom and
// this one copies the list.
CosmeticCatalogue<PlanetInfo> planets("planet", 1, PLANETS);

}  // namespace

const std::vector<PlanetInfo>& PlanetHelper::listPlanet() {
    return planets.entries();
}

int PlanetHelper::planetId() {
    return planets.selectedId();
}

void PlanetHelper::initPlanetId() {
    planets.loadSelection();
}

// While the random entry is selected, each call draws again, so two calls can return different
// planets; keep the result where it must stay the same. The free planets ensure that there is
// something to draw.
const PlanetInfo& PlanetHelper::getCurrentPlanetInfo() {
    return planets.selectedOrDrawn();
}

bool PlanetHelper::isOwned(int id) {
    return planets.isOwned(id);
}

void PlanetHelper::setOwnedPlanetToLocal(int id) {
    planets.setOwned(id);
}

void PlanetHelper::setOwned(int id) {
    setOwnedPlanetToLocal(id);
    PlayerSync::get().sendPurchasedPlanet(id);
}

void PlanetHelper::setOwnedAndSetCurrent(int id) {
    changePlanet(id);  // first, so that the selection leaves with the purchase
    setOwned(id);
}

void PlanetHelper::changePlanetInLocal(int id) {
    planets.select(id);
}

void PlanetHelper::changePlanet(int id) {
    changePlanetInLocal(id);
    PlayerSync::get().recordPlanet(id);
}
