// What a character leaves behind while it plays well.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class MagicRotation;
class ParticleSystem;
class TrailRenderer;

class TrailFx : public Component {
public:
    virtual void show() {}
    virtual void hide() {}
    /// Takes away what it draws with. It must not be shown or hidden afterwards.
    virtual void destroy() {}
};

class TrailFxParticle : public TrailFx {
public:
    ParticleSystem* trail = nullptr;

    void show() override;
    void hide() override;
    void destroy() override;
};

class TrailFxDoubleParticle : public TrailFx {
public:
    ParticleSystem* trail1 = nullptr;
    ParticleSystem* trail2 = nullptr;

    void show() override;
    void hide() override;
    void destroy() override;
};

/// Ribbons and particles. Hiding freezes the particles, and showing lets them go on.
class TrailFxMulti : public TrailFx {
public:
    MagicRotation* twistRotation = nullptr;  // winds some of the ribbons round each other; may be absent
    std::vector<TrailRenderer*> listTrail;
    std::vector<ParticleSystem*> listParticle;

    void show() override;
    void hide() override;
    void destroy() override;
};
