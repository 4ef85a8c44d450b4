// Keeps its node, with all that is under it, parallel to the main camera's view plane.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"

class CameraFacingBillboard : public Component {
public:
    void lateUpdate() override {
        if (const Camera* camera = Camera::main()) node().setRotation(camera->node().rotation());
    }
};
