// Text in the world, in its node's x-y plane and aligned about the node. A style's size of 100 is one unit.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

class TextRenderer : public Renderer {
public:
    explicit TextRenderer(std::string_view text = {}, const TextStyle& style = {}) : layout(text, style) {}

    TextLayout layout;
    /// Lies parallel to the camera's view plane.
    bool billboard = false;
    /// A halo behind the letters.
    Color glow = Color::clear();

private:
    void draw(CameraPass& pass) const override;
};
