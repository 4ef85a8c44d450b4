// The one-off particle pieces that effects are put together from. Each returns settings that can be changed further.
#pragma once

#include <string>

#include "engine/render/particle_system.h"

/// Over the track, its gates and its pick-ups.
inline constexpr int EFFECT_ORDER = 60;

namespace bursts {

/// `count` particles of that picture, all at once, that fade away.
ParticleSettings of(std::string_view picture, int count, Color color, Spread size, Spread lifetime);
/// A ring that spreads to that width.
ParticleSettings ring(Color color, float size, float lifetime);
/// A soft light that flares up and dies.
ParticleSettings flash(Color color, float size, float lifetime);
/// Stars between that colour and white that fly apart and come to rest at about `reach`.
ParticleSettings sparks(Color color, int count, float size, float reach, float lifetime);

}  // namespace bursts

/// On a new node. Playing a system also plays those added under its node.
ParticleSystem& addParticles(Node& parent, std::string name, ParticleSettings settings);
