/*
 * Lists the prizes a magic box can hold and pays out a chosen one. candidates() works from the
 * current ownership at each call, so its result goes stale once something is granted; drawing one
 * entry is left to the caller. grant() reads number according to type.
 */
#include "ui/rewards/magic_box_reward.h"

#include <algorithm>

#include "services/analytic_helper.h"
#include "state/gem_helper.h"
#include "state/planet_helper.h"
#include "state/road_helper.h"
#include "ui/rewards/cosmetic.h"
#include "ui/rewards/ui_gem_director.h"

namespace {

constexpr size_t CANDIDATES_PER_CATALOGUE = 2;

// The random entries are free, so they are left out too.
template <class Info>
std::vector<Info> firstMissing(std::vector<Info> catalogue, bool (*isOwned)(int)) {
    // The catalogue is a copy, so erasing leaves the helper's list as it was. With prices 0, 50,
    // 80 and 90 and the second entry owned, the last two remain.
    std::erase_if(catalogue, [isOwned](const Info& info) { return info.price == 0 || isOwned(info.id); });
    // The min stops resize from growing the list with blank entries when fewer than two are left.
    catalogue.resize(std::min(catalogue.size(), CANDIDATES_PER_CATALOGUE));
    return catalogue;
}

}  // namespace

std::vector<MagicBoxReward> MagicBoxReward::candidates() {
    std::vector<MagicBoxReward> all;
    // The gem prizes do not depend on ownership, so the list is never empty: three entries when
    // nothing is missing, seven at most.
    for (const int gems : {15, 20, 25}) all.push_back({Type::GEM, gems, std::to_string(gems), "ui/gem_pile_4"});
    for (const PlanetInfo& planet : firstMissing(PlanetHelper::listPlanet(), PlanetHelper::isOwned)) {
        const Cosmetic cosmetic = Cosmetic::of(planet);
        all.push_back({Type::PLANET, planet.id, cosmetic.name, cosmetic.picture});
    }
    for (const RoadInfo& road : firstMissing(RoadHelper::listRoad(), RoadHelper::isOwned)) {
        all.push_back({Type::ROAD, road.id, tr("road"), Cosmetic::of(road).picture});
    }
    return all;
}

void MagicBoxReward::grant() const {
    switch (type) {
        case Type::GEM:
            GemHelper::updateToATTL(number);
            // Follows the change of the balance, so that the gem displays are updated with the new
            // amount.
            UiGemDirector::updateAllInstance();
            AnalyticHelper::logEventOpenMagicBox("gem", std::to_string(number));
            AnalyticHelper::logEventResourceFlowTypeSource("Gem", number, "MagicBoxReward", "MagicBox");
            break;
        case Type::PLANET:
            PlanetHelper::setOwned(number);
            // The search result is dereferenced at once, so number must be the id of a planet in
            // the catalogue, as it is for entries from candidates().
            AnalyticHelper::logEventOpenMagicBox(
                "planet", std::ranges::find(PlanetHelper::listPlanet(), number, &PlanetInfo::id)->name);
            break;
        case Type::ROAD:
            RoadHelper::setOwned(number);
            AnalyticHelper::logEventOpenMagicBox("road", std::to_string(number));
            break;
    }
}
