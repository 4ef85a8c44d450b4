// The rank title that goes with a level.
#pragma once

#include <string>
#include <vector>

#include "engine/io/translation.h"

struct NobilityData {
    int level = 0;  // the lowest level of the rank
    std::string label;

    // The label in the current language.
    Text localizedLabel() const;
};

class NobilityHelper {
public:
    static const std::vector<NobilityData>& listNobility();
    static const NobilityData& getNobility(int level);
};
