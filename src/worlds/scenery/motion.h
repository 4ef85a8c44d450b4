// Small, endless movements of scenery.
#pragma once

#include "engine/scene/frame.h"
#include "engine/scene/node.h"

/// Swings its node to either side of where it was built.
class Sway : public Component {
public:
    Sway(Vec3 reach, float period) : reach_(reach), period_(period) {}

    void update() override {
        phase_ = std::fmod(phase_ + frame::delta() / period_, 1.0f);
        node().setLocalPosition(centre_ + reach_ * std::sin(phase_ * glm::two_pi<float>()));
    }

private:
    Vec3 centre_ = node().localPosition();
    Vec3 reach_;
    float period_;  // seconds
    float phase_ = 0;
};

/// Keeps its node where another is, without turning with it.
class Follower : public Component {
public:
    explicit Follower(Node& target) : target_(target) {}

    void onStart() override { lateUpdate(); }
    void lateUpdate() override {
        if (target_) node().setPosition(target_->position());
    }

private:
    Ref<Node> target_;
};
