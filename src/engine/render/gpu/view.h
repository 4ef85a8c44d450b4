// How points reach the screen, for both kinds of shader.
#pragma once

#include <string_view>

#include "engine/render/gpu/gl_objects.h"
#include "engine/scene/math.h"

struct View {
    Mat4 viewProjection{1};
    Vec2 bendRate{0};   // the shift in x and y for each unit of z squared
    Vec2 bendStart{0};  // the world's z at which each begins

    bool isBent() const { return bendRate != Vec2(0); }
};

class ViewUniforms {
public:
    /// Declares `vec4 project(vec3 point, float bends)` for a vertex shader.
    static constexpr std::string_view SOURCE = R"(
        uniform mat4 viewProjection;
        uniform vec4 bend;
        vec4 project(vec3 point, float bends) {
            vec2 beyond = max(point.zz - bend.zw, 0.0);
            point.xy += bend.xy * beyond * beyond * bends;
            return viewProjection * vec4(point, 1.0);
        }
    )";

    explicit ViewUniforms(const Program& program);

    /// The program must be in use.
    void set(const View& view) const;

private:
    int viewProjection_;
    int bend_;
};
