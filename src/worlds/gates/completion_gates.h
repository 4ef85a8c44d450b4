// The four kinds of lap gate.
#pragma once

#include <array>
#include <memory>

#include "engine/render/picture.h"
#include "gameplay/track/completion_gate.h"

class ParticleSystem;
class SpriteRenderer;
struct Material;

/// The scene's pictures of the ten digits.
class SpriteText : public Component {
public:
    static inline Ref<SpriteText> instance;

    SpriteText() { instance = this; }

    std::array<Picture, 10> numberSprites;
};

/// A whirlpool that closes as it appears, and is torn open by the character.
class CompletionGateBlackHole : public CompletionGate {
public:
    std::vector<SpriteRenderer*> fxBlackHole;  // its layers
    float startDistortion = 0;
    float endDistortion = 1;

    void doAppear() override;
    void doDisappear() override;
    void delayedDisappear() override;

private:
    void setEffect(float hole, float distortion);
};

/// Particles that are never switched off: they only turn invisible for a moment after the character has passed.
class CompletionGateFading : public CompletionGate {
public:
    ParticleSystem* particle1 = nullptr;
    ParticleSystem* particle2 = nullptr;
    float p1Alpha = 0.8f;
    float p2Alpha = 0.4f;

    void doAppear() override;
    void doDisappear() override;
    void delayedDisappear() override;

private:
    void setAlphas(float first, float second);
    void setTriggerEnabled(bool enabled);
};

/// A gate that shows the last two digits of the coming lap's number.
class NumberedGate : public CompletionGate {
public:
    SpriteRenderer* spriteNumLap1 = nullptr;  // the tens
    SpriteRenderer* spriteNumLap2 = nullptr;  // the ones

    void setTextLap(int numLap) override;
};

class CompletionGateHexagon : public NumberedGate {
public:
    ParticleSystem* hexagonParticle = nullptr;

    void doAppear() override;
    void doDisappear() override;
};

class CompletionGateTube : public NumberedGate {
public:
    std::shared_ptr<Material> gateMaterial;

    void setColor(Color color);
    void delayedDisappear() override { disappearAfter(3); }
};
