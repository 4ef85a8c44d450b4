// Paints the hop platforms' skins in a pack's own colours.
#pragma once

#include "gameplay/track/platform_factory.h"

enum class HopTrim { Plain, Ornamented };

HopPlatformSurface paintHopSurface(const PlatformColor& color, HopTrim trim);
