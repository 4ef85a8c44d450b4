/*
 * Derives texts and a picture path from a catalogue entry's file name. Random entries are tested
 * first, as they use a fixed picture instead of one of their own.
 */
#include "ui/rewards/cosmetic.h"

#include "state/planet_helper.h"
#include "state/road_helper.h"
#include "state/theme_helper.h"

Cosmetic Cosmetic::of(const ThemeInfo& theme) {
    if (ThemeHelper::isThemeRandom(theme.id)) return {tr("random_pick"), tr("des_theme_random"), "themes/random"};
    // A filePreview of "theme2" gives the key "name_theme2" and the picture "themes/theme2".
    return {tr("name_" + theme.filePreview), tr(theme.descriptionTerm), "themes/" + theme.filePreview};
}

Cosmetic Cosmetic::of(const PlanetInfo& planet) {
    if (PlanetHelper::isRandomPlanet(planet.id)) return {tr("random_pick"), {}, "planets/random"};
    return {tr("name_" + planet.fileIcon), {}, "planets/" + planet.fileIcon};
}

Cosmetic Cosmetic::of(const RoadInfo& road) {
    // With the name left empty, a caller supplies its own, as MagicBoxReward::candidates does.
    return {{}, {}, RoadHelper::isRandomRoad(road.id) ? "roads/random" : "roads/" + road.filePath};
}
