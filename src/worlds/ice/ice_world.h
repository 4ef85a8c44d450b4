// The ice sea: water, sky, floes, snow, gates and a director. A scene builds its run first.
#pragma once

class Camera;
class Node;
class Theme3Director;
class Theme3DirectorHop;
struct RollingScene;

Theme3Director& buildIceSea(Node& root, const RollingScene& run);
/// The floes are laid ahead of `renderPoint` and taken away behind `recyclePoint`.
Theme3DirectorHop& buildIceSeaHop(Node& root, Camera& camera, Node& renderPoint, Node& recyclePoint);
