// The two galaxies: scenery, gates and a director, for whichever mode is being played. A scene builds its run first.
#pragma once

class Camera;
class Node;
class Theme1Director;
class Theme2Director;

/// `camera` is the run's own; the dust gathers ahead of it.
Theme1Director& buildDarkGalaxy(Node& root, Camera& camera);
Theme2Director& buildLightGalaxy(Node& root, Camera& camera);
