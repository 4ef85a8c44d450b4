// Components that fit a picture or a node to the shape of the screen. They follow it when the window is resized.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics.h"

/// Makes the image on its node cover the parent, keeping the picture's aspect.
class ImageFitter : public Component {
public:
    void onStart() override { lateUpdate(); }
    void lateUpdate() override;

    // The picture's own size unless set.
    int imageWidth = 0;
    int imageHeight = 0;
};

/// Makes the sprite on its node fill the view of an orthographic camera.
class SpriteFitter : public Component {
public:
    explicit SpriteFitter(Camera& camera) : refCamera(camera) {}

    void onCreate() override { lateUpdate(); }
    void lateUpdate() override;

    Ref<Camera> refCamera;
    Ref<SpriteRenderer> spriteRenderer = node().get<SpriteRenderer>();
};

enum class AnchorDirection { Left, Right };

/// Keeps its node at a distance from one side of an orthographic camera's view.
class AnchorByWidth : public Component {
public:
    AnchorByWidth(Camera& camera, AnchorDirection direction, float offset)
        : targetCamera(camera), anchorDirection(direction), anchorOffset(offset) {}

    void onCreate() override { lateUpdate(); }
    void lateUpdate() override;

    Ref<Camera> targetCamera;
    AnchorDirection anchorDirection;
    float anchorOffset;

private:
    float anchoredToWidth_ = 0;
};
