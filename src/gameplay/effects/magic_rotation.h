// Keeps its node turning at a steady speed.
#pragma once

#include "engine/scene/frame.h"
#include "engine/scene/node.h"

// Turns its node a little at each update, by an angle in proportion to the frame's time.
class MagicRotation : public Component {
public:
    enum class SpaceEnum { Local, World };

    explicit MagicRotation(Vec3 degreesPerSecond, SpaceEnum space = SpaceEnum::Local)
        : rotateVector(degreesPerSecond), rotateSpace(space) {}

    Vec3 rotateVector;
    SpaceEnum rotateSpace;

    void update() override {
        const Quat step = rotationFromAngles(rotateVector * frame::delta());
        if (rotateSpace == SpaceEnum::Local) {
            // A step multiplied on the right turns about the node's own axes, on the left about
            // the world's. Normalizing keeps rounding errors from piling up over many frames.
            node().setLocalRotation(glm::normalize(node().localRotation() * step));
        } else {
            node().setRotation(glm::normalize(step * node().rotation()));
        }
    }
};
