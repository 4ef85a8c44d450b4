// The look of a list row that offers a prize for a rewarded ad.
#pragma once

#include "core/style.h"

struct AdOfferRow {
    Node& panel;
    Label& textHint;
    Button& buttonWatchAd;
};

AdOfferRow buildAdOfferRow(Node& parent, std::string name, std::string_view picture, Text title, int amount);
