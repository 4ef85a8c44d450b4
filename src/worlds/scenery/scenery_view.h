// The backdrop behind a run, and the pieces from which a landscape is put together.
#pragma once

#include <string>

#include "worlds/scenery/decorations.h"
#include "worlds/scenery/theme_landscape.h"

class Camera;

inline constexpr int BACKDROP_LAYER = 8;

/// An orthographic camera, 10 units high, beneath the run's own. It sees what is put under the parent of its node.
Camera& buildBackdropCamera(Node& parent);

/// One picture of a landscape, measured in the pixels of `ThemeLandscape::backgroundSize` from its middle. The tallest
/// screens show about 300 to either side.
struct LandscapeLayer {
    std::string picture;
    Vec2 position{0};
    float width = 0;
    int order = 1;  // 0 is the sky's, 29 the most
    Color tint;     // its alpha is kept through fades
    bool additive = false;
};

/// With a sky that covers it, at whatever size the sky is drawn.
ThemeLandscapeDecorating& buildLandscape(Node& parent, const std::string& sky);
SpriteRenderer& addLayer(ThemeLandscapeDecorating& landscape, const LandscapeLayer& layer);

/// The layers light up with every jump. They share the order of the first.
DecoratingFade& addBeatFade(ThemeLandscapeDecorating& landscape, const std::vector<LandscapeLayer>& layers);
/// The node swells with every jump.
DecoratingZoom& addBeatZoom(ThemeLandscapeDecorating& landscape, Node& scaler, float endScale);
/// Every jump sends out a copy of the layer.
DecoratingPooledZoomAndFade& addBeatRipple(ThemeLandscapeDecorating& landscape, const LandscapeLayer& layer,
                                           float endScale);
