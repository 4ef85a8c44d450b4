// Drifting dust: copies of a few sprites that are born in a rectangle, or in a band along its edges, and float
// backwards along their z axis.
#pragma once

#include <vector>

#include "gameplay/track/platform_factory.h"

class SpriteRenderer;

struct MinMaxRange {
    float min = 0;
    float max = 0;
};

enum class ConstantRangeType { Constant, RandomBetweenTwoConstants };
enum class StepRangeType { Constant, Step, RandomBetweenTwoConstants };
enum class ColorRangeType { None, Color, RandomBetweenTwoColors };

class GalaxyParticle : public Component {
public:
    bool playOnAwake = false;
    bool fadeInOut = false;
    bool fixedEmitInterval = false;
    Vec2 radius{0};     // half the rectangle
    Vec2 thickness{0};  // of the band; the radius fills the rectangle
    float lifetime = 0;
    float rateOverTime = 1;
    std::vector<Prefab<SpriteRenderer>> prefabs;

    ConstantRangeType sizeType = ConstantRangeType::Constant;
    float size = 1;
    MinMaxRange sizeRange;

    ConstantRangeType speedType = ConstantRangeType::Constant;
    float speed = 0;
    MinMaxRange spRange;

    StepRangeType rotationType = StepRangeType::Constant;
    float rotation = 0;
    float rotationStep = 0;
    MinMaxRange rotationRange;

    ConstantRangeType rotationOverTimeType = ConstantRangeType::Constant;
    float rotationOverTime = 0;
    MinMaxRange ROTRange;

    ColorRangeType colorType = ColorRangeType::None;
    Color startColor1;
    Color startColor2;

    void play();
    /// Live copies finish their lives.
    void stop() { canPlay_ = false; }
    /// New copies come sooner, fly faster and live shorter. The times of fading and recycling stay.
    void setSimulationSpeed(float simulationSpeed);

    void onCreate() override;
    void update() override;

private:
    struct SingleDust {
        SpriteRenderer* sprite = nullptr;
        Color ownColor;  // the template's
        float speed = 0;
        float rotationOverTime = 0;
        float age = 0;
        bool isFadingOut = false;
    };

    /// The copies of one template.
    struct Copies {
        std::vector<SingleDust> idle;
        std::vector<SingleDust> live;
    };

    void drawEmitDelay();
    void emit();
    SingleDust takeDust(int index);
    Vec2 drawPosition() const;
    float drawRotation();
    Color drawColor(Color ownColor) const;
    void advance(SingleDust& dust) const;

    std::vector<Copies> copies_;
    bool canPlay_ = false;
    float simulationSpeed_ = 1;
    float currentLifetime_ = 0;
    float emitDelay_ = 0;
    double lastRenderTime_ = 0;
    float currentRotationOffset_ = 0;
};
