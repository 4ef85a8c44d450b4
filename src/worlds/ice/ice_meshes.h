// The faceted shapes of the ice sea. The same seed always gives the same shape.
#pragma once

#include "engine/render/mesh_renderer.h"

/// Stands out on a block and on the dark water alike.
inline constexpr Color ICE_PERFECT_POINT = Color::hex(0xFF5A1F);

/// How far the water lies beneath the top of a block.
inline constexpr float SEA_DEPTH = 1.3f;

/// The sea repeats at this distance, along x and along z.
inline constexpr float SEA_PERIOD = 18;

/// One unit square, with its top at y = 0 and its foot under water.
Mesh iceBlockMesh();
Material iceBlockMaterial();

// These float at y = 0 and fit within the radius.
Mesh icebergMesh(int seed, float radius);
Mesh floeMesh(int seed, float radius);
Mesh driftIceMesh(int seed, float radius);

/// Level water that reaches far along +z. `brash`, from 0 to 1, is how much loose ice lies on it.
Mesh seaMesh(float brash);

/// A ring of crystals about the origin, facing -z.
Mesh crystalRingMesh(float radius);
