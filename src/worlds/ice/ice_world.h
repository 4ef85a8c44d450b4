// The ice sea: water, sky, floes, snow, gates and a director. A scene builds its run first.
#pragma once

class Node;
class Theme3Director;
class Theme3DirectorHop;
struct HopScene;
struct RollingScene;

Theme3Director& buildIceSea(Node& root, const RollingScene& run);
Theme3DirectorHop& buildIceSeaHop(Node& root, const HopScene& run);
