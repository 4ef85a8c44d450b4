// All that lives in a window's graphics context, and the order in which a frame is drawn.
#pragma once

#include <optional>

#include "engine/render/gpu/camera_pass.h"
#include "engine/render/painter.h"

struct Gpu {
    Gpu();

    /// Draws into that part of the window and returns the number of draw calls.
    int drawFrame(const Rect& windowViewport);
    void drawReferenceLayer();
    /// What the last frame left in its viewport.
    Bitmap readPixels() const;

    DeviceState device;
    TextureStore textures;
    SpriteBatch sprites{device};
    MeshBatch meshes{device, textures};
    /// The part of the bound framebuffer that is the screen.
    Rect viewport;

private:
    struct Multisampling {
        explicit Multisampling(BitmapSize pixels) : size(pixels), samples(pixels, 4), resolved(pixels, 0) {}

        BitmapSize size;
        Framebuffer samples;
        Framebuffer resolved;
    };

    void bindTarget(const Rect& windowViewport);
    void resolveInto(const Rect& windowViewport);
    void rehearse(const Region& region);
    void clear(Color color);
    void drawLayers();
    void beginPainting();

    CameraPass pass_{sprites, meshes, textures};
    Painter painter_{*this};
    std::vector<const Camera*> cameras_;
    std::optional<Multisampling> multisampling_;
    Picture referenceLayer_;
    bool inSoftware_;
};
