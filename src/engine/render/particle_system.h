// Many small pictures that are born, drift and die. The emitter points along its node's +z.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/curve.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

/// One number, or any between two.
struct Spread {
    float min = 0;
    float max = 0;

    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float low, float high) : min(low), max(high) {}
};

enum class EmitterShape {
    Cone,    // from a disc of `radius`, forward within `angle`
    Sphere,  // from within `radius`, outward
    Circle,  // from a disc of `radius` in the x-y plane, outward in that plane
    Box,     // from within `box`, forward
};

enum class ParticleSpace { Local, World };

struct ParticleSettings {
    Picture picture;  // plain squares without one
    bool additive = false;
    int sortingOrder = 0;

    bool playOnEnable = true;
    bool loop = true;
    /// Begins as if it had been playing for a lifetime.
    bool prewarm = false;
    float duration = 1;  // of one round of emission
    int maxParticles = 200;
    /// Local particles move with the node; world particles stay where they were born.
    ParticleSpace space = ParticleSpace::Local;
    float simulationSpeed = 1;

    float rate = 0;              // a second
    float rateOverDistance = 0;  // for each unit that the node moves
    int burst = 0;               // at the start of each round

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float thickness = 1;  // the share of the radius, from the rim inward, in which particles are born
    float angle = 0;
    Vec3 box{1};

    // Drawn at birth.
    Spread lifetime = 1;
    Spread speed = 0;
    Spread size = 0.2f;  // the width in units
    Spread rotation = 0;
    Spread spin = 0;  // degrees a second
    Color startColor;
    std::optional<Color> otherStartColor;  // when set, any mix of the two

    Vec3 gravity{0};  // in the world, units a second squared
    float drag = 0;   // the share of its speed that a particle loses in a second
    Curve sizeOverLife;
    float sizeMultiplier = 1;
    Gradient colorOverLife;

    /// Draws a particle along its flight, longer by the way it makes in this many seconds.
    float stretch = 0;
    /// False lays particles in the node's x-y plane.
    bool faceCamera = true;
};

struct Particle {
    Vec3 position{0};  // in the system's space
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color;
};

/// `play`, `pause`, `stop` and `clear` reach the systems under this one's node too. Disabling stops and clears.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings initial = {});

    /// May change at any time. Sorting order and adding are the renderer's own once it is made.
    ParticleSettings settings;

    /// Resumes after a pause, starts a new round after a stop or its end, and otherwise does nothing.
    void play();
    /// Freezes the particles where they are.
    void pause();
    /// Emits no more; the particles live out their lives.
    void stop();
    void clear();
    /// Adds particles now, playing or not.
    void emit(int count);

    /// Whether it is emitting or has particles, and is not paused.
    bool isPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }
    bool isPaused() const { return paused_; }

    std::span<Particle> particles() { return particles_; }
    std::span<const Particle> particles() const { return particles_; }

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    void playAlone();
    void simulate(float seconds);
    void moveParticles(float seconds);
    void emitDue(float seconds);
    void spawn(Vec3 worldOffset, float age);
    void draw(CameraPass& pass) const override;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool paused_ = false;
    bool burstDue_ = false;
    bool prewarmDue_ = false;
    float roundTime_ = 0;
    float owed_ = 0;  // the part of a particle that earlier frames left over
    std::optional<Vec3> lastPosition_;
};
