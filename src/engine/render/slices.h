// Where a nine-slice picture is cut along one axis.
#pragma once

#include <algorithm>
#include <array>

/// Both are shares from 0 to 1: of the drawn length, and of the picture.
struct Cut {
    float place = 0;
    float picture = 0;
};

/// Borders are in the picture's `pixels`, each drawn `scale` long. They shrink together where they do not fit.
inline std::array<Cut, 4> sliceCuts(float length, float pixels, float lowBorder, float highBorder, float scale) {
    const float sharePerPixel = scale / std::max({length, (lowBorder + highBorder) * scale, 1e-6f});
    return {{{0, 0},
             {lowBorder * sharePerPixel, lowBorder / pixels},
             {1 - highBorder * sharePerPixel, 1 - highBorder / pixels},
             {1, 1}}};
}
