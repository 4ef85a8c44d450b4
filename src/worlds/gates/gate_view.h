// The looks of the lap gates. Each is built inactive, with its node on the ground, and is drawn between the platforms
// before it and those beyond.
#pragma once

#include "worlds/gates/completion_gates.h"

struct Mesh;

/// How a gate stands over its node. At scale 1 it is about four units across, for a track one unit wide.
struct GatePose {
    float height = 0.9f;  // of its middle
    float scale = 1;
    float pitch = 0;
};

/// Upright; lying back under the zigzag mode's steep camera; large over the hop mode's platforms.
GatePose gatePoseOfCurrentMode();

CompletionGateBlackHole& buildBlackHoleGate(Node& parent, Color color, GatePose pose = gatePoseOfCurrentMode());
/// Rings of light in a cloud of sparks.
CompletionGateFading& buildFadingGate(Node& parent, Color color, GatePose pose = gatePoseOfCurrentMode());
CompletionGateHexagon& buildHexagonGate(Node& parent, Color color, GatePose pose = gatePoseOfCurrentMode());
/// A lit mesh that turns slowly about a ring of light.
CompletionGate& buildWheelGate(Node& parent, const Mesh& wheel, Color color, GatePose pose = gatePoseOfCurrentMode());
/// A short tunnel of hoops that begins at its node.
CompletionGateTube& buildTubeGate(Node& parent, Color color, GatePose pose = gatePoseOfCurrentMode());
