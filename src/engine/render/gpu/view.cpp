/*
 * Looks up both uniforms once per program, then uploads a view to them, packing the bend's rate
 * and start together.
 */
#include "engine/render/gpu/view.h"

#include <GLES3/gl3.h>

ViewUniforms::ViewUniforms(const Program& program)
    : viewProjection_(program.uniform("viewProjection")), bend_(program.uniform("bend")) {}

void ViewUniforms::set(const View& view) const {
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform4f(bend_, view.bendRate.x, view.bendRate.y, view.bendStart.x, view.bendStart.y);
}
