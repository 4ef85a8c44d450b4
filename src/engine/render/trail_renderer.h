// A ribbon that follows its node through the world and fades behind it.
#pragma once

#include <span>
#include <vector>

#include "engine/render/curve.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

/// Curves run from 0 at the node to 1 at the tail.
struct TrailSettings {
    Picture picture;  // its left edge is at the node; plain without one
    bool additive = false;
    int sortingOrder = 0;
    float lifetime = 0.5f;
    float width = 0.2f;
    Curve widthOverLength{{0, 1}, {1, 0}};
    Gradient colorOverLength = Gradient::fadeOut();
    /// The share of each half of the width over which the edge fades.
    float softness = 0.4f;
    /// The least distance between the ribbon's joints.
    float spacing = 0.1f;
    /// False lays the ribbon level.
    bool faceCamera = true;
};

/// Disabling clears it.
class TrailRenderer : public Renderer {
public:
    explicit TrailRenderer(TrailSettings initial = {});

    /// May change at any time. Sorting order and adding are the renderer's own once it is made.
    TrailSettings settings;
    /// While false, what was laid fades and nothing is added.
    bool emitting = true;

    /// Call it after moving the node by a leap.
    void clear();
    bool isEmpty() const { return joints_.empty(); }

    void onDisable() override;
    void lateUpdate() override;

private:
    struct Joint {
        Vec3 position;
        float age = 0;
        bool beginsRibbon = false;
    };

    static float straightness(std::span<const Joint> ribbon, size_t index, float reach, Vec3 facing);

    void expire();
    void follow();
    void draw(CameraPass& pass) const override;
    void drawRibbon(CameraPass& pass, std::span<const Joint> ribbon) const;

    std::vector<Joint> joints_;  // oldest first
    bool attached_ = false;      // whether the last joint rides on the node
};
