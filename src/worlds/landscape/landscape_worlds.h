// The two landscapes: scenery, gates and a director, for whichever mode is being played. A scene builds its run first.
#pragma once

class Camera;
class Node;
class Theme4Director;
class Theme5Director;

/// `camera` is the run's own; the fog gathers ahead of it.
Theme4Director& buildFantasyLandscape(Node& root, Camera& camera);
/// Not for the hop mode.
Theme5Director& buildDesert(Node& root, Camera& camera);
