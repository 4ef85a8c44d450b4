/*
 * Finds the rank for a level in a fixed list and translates its label.
 */
#include "state/nobility_helper.h"

#include <algorithm>

#include "engine/io/encoding.h"

Text NobilityData::localizedLabel() const {
    return tr("rank_" + encoding::toLower(label));
}

const std::vector<NobilityData>& NobilityHelper::listNobility() {
    static const std::vector<NobilityData> ranks{
        {0, "Novice"},       {3, "Apprentice"}, {5, "Elite"}, {10, "Expert"},    {15, "Master"},
        {20, "Grandmaster"}, {25, "Champion"},  {30, "King"}, {40, "Legendary"},
    };
    return ranks;
}

const NobilityData& NobilityHelper::getNobility(int level) {
    const auto& ranks = listNobility();
    // For level 12 the first rank above is Master at 15, so the one before it, Expert, is
    // returned. This needs the list sorted by level.
    const auto above = std::ranges::upper_bound(ranks, level, {}, &NobilityData::level);
    return above == ranks.begin() ? ranks.front() : *(above - 1);
}
