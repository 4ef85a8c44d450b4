/*
 * Draws a frame by ordering the enabled cameras, choosing between the window and a multisampled
 * framebuffer, and then drawing cameras and overlays in turn. The viewport field follows the
 * target that is bound, so that drawing and reading back agree on where the screen lies. When
 * multisampling was used, the result is resolved into the window at the end. Overlays and cameras
 * share one sprite batch, which must be flushed before the state it depends on changes.
 */
#include "engine/render/gpu/gpu.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/screen.h"

namespace {

// Names of Mesa's software rasterisers, for which bindTarget() leaves multisampling off.
bool drawsInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

BitmapSize sizeOf(const Rect& rect) {
    return {int(rect.width()), int(rect.height())};
}

void blit(const Framebuffer& from, BitmapSize size, unsigned to, glm::ivec2 corner) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.width, size.height, corner.x, corner.y, corner.x + size.width, corner.y + size.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

Gpu::Gpu() : inSoftware_(drawsInSoftware()) {
    glDisable(GL_DITHER);
}

int Gpu::drawFrame(const Rect& windowViewport) {
    textures.beginFrame();
    meshes.releaseUnwanted();
    cameras_.clear();
    for (const Camera* camera : Camera::enabled()) {
        // Inserting after equals keeps cameras of one order as they were enabled: orders 1, 0, 1
        // become 0, first 1, second 1.
        cameras_.insert(std::ranges::upper_bound(cameras_, camera->order, {}, &Camera::order), camera);
    }

    bindTarget(windowViewport);
    // Runs before the counter is reset, so that rehearsals are not counted as draw calls of the
    // frame.
    for (const Region& region : textures.warmedUp()) rehearse(region);
    device.drawCalls = 0;
    drawLayers();
    if (multisampling_) resolveInto(windowViewport);
    return device.drawCalls;
}

void Gpu::bindTarget(const Rect& windowViewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clear(Color::black());
    viewport = windowViewport;

    const BitmapSize size = sizeOf(windowViewport);
    if (inSoftware_ || std::ranges::none_of(cameras_, &Camera::antiAliasing)) {
        multisampling_.reset();
    } else {
        if (!multisampling_ || multisampling_->size != size) multisampling_.emplace(size);
        // Needed even when the framebuffers were just made, because constructing them leaves the
        // resolved one bound.
        glBindFramebuffer(GL_FRAMEBUFFER, multisampling_->samples.id());
        clear(Color::black());
        // The framebuffer is only as large as the viewport, so drawing starts at its corner,
        // wherever the viewport lies in the window.
        viewport = {Vec2(0), windowViewport.size()};
    }
    glViewport(int(viewport.min.x), int(viewport.min.y), size.width, size.height);
}

// In two steps, because samples can only be resolved into the same format and place.
void Gpu::resolveInto(const Rect& windowViewport) {
    blit(multisampling_->samples, multisampling_->size, multisampling_->resolved.id(), {0, 0});
    blit(multisampling_->resolved, multisampling_->size, 0, windowViewport.min);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // From here the picture is in the window, and readPixels() must look there.
    viewport = windowViewport;
}

// Drivers compile a shader anew for each mix of switches. A triangle of no area has them do it ahead of play.
void Gpu::rehearse(const Region& region) {
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // Goes through depth test on and off, each with solid and blended drawing. For a region that
    // is not opaque, begin() blends both times, so the two triangles share a draw.
    for (const auto setDepthTest : {glEnable, glDisable}) {
        setDepthTest(GL_DEPTH_TEST);
        for (const bool solid : {true, false}) {
            sprites.begin(region, solid);
            sprites.add({});
            sprites.triangle(0, 0, 0);
        }
        // Must come before the next change of the depth test, or the pending triangle would be
        // drawn under the wrong setting.
        sprites.flush();
    }
}

void Gpu::clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::drawLayers() {
    auto camera = cameras_.begin();
    // The iterator is kept between calls, so each camera is drawn once. With cameras of order 0, 5
    // and 9 and an overlay at 5, the first two are drawn before the overlay and the last after it.
    const auto drawCamerasUpTo = [&](int order) {
        for (; camera != cameras_.end() && (*camera)->order <= order; ++camera) {
            if ((*camera)->clearColor) clear(*(*camera)->clearColor);
            pass_.draw(**camera);
        }
    };
    for (size_t i = 0; i < Overlay::shown().size(); ++i) {
        Overlay& overlay = *Overlay::shown()[i];
        drawCamerasUpTo(Overlay::FIRST_ORDER + overlay.overlayOrder());
        beginPainting();
        overlay.paint(painter_);
        painter_.reset();
        sprites.flush();
    }
    drawCamerasUpTo(std::numeric_limits<int>::max());
}

void Gpu::beginPainting() {
    // One unit is one unit of the screen size, with (0, 0) at the bottom left.
    sprites.setView({glm::ortho(0.0f, screen::size().x, 0.0f, screen::size().y)});
}

void Gpu::drawReferenceLayer() {
    if (!referenceLayer_) referenceLayer_ = Picture::fromBitmap(Bitmap(512, 512, {40, 20, 60, 128}));
    beginPainting();
    painter_.picture(referenceLayer_, {Vec2(0), screen::size()});
    sprites.flush();
}

Bitmap Gpu::readPixels() const {
    const auto [width, height] = sizeOf(viewport);
    Bitmap bitmap(width, height);
    glReadPixels(int(viewport.min.x), int(viewport.min.y), width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped end for end. With a height of 5,
    // rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + width, &bitmap.at(0, height - 1 - y));
    }
    // Blending leaves arbitrary alpha in the framebuffer, which would make the picture look
    // translucent.
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}
