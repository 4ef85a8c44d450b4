// The effects at the two ends of a run. Each is built on a new, inactive node.
#pragma once

#include "engine/render/particle_system.h"
#include "gameplay/effects/fx_arrow.h"

/// Light gathers for 0.8 s and bursts as the character appears. It suits a character of radius 0.145; scale its node
/// for another.
ParticleSystem& buildAppearanceParticle(Node& parent);
FxArrow& buildFxArrow(Node& parent);
/// To be seen from about 70 units away.
ParticleSystem& buildFirework(Node& parent);
