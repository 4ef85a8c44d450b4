/*
 * Runs and draws particle emitters. Each lateUpdate carries out a pending prewarm, then one
 * simulate step, which moves and expires the living particles before it adds the births that are
 * due. Local particles stay in the node's space until draw maps them to the world, while world
 * particles are converted once, in spawn. The play, pause, stop and clear calls go through the
 * node's forEach, but enabling and disabling act on this system alone.
 */
#include "engine/render/particle_system.h"

#include "engine/render/gpu/camera_pass.h"
#include "engine/scene/frame.h"
#include "engine/scene/motion.h"
#include "engine/scene/node.h"

namespace {

constexpr float TURN = glm::two_pi<float>();
constexpr float PREWARM_STEP = 0.1f;

// Not the game's generator: whether effects are switched on must not change how a run is laid out.
float chance() {
    static uint32_t state = 0x9e3779b9;
    // A xorshift step. It never turns a non-zero state into zero, where it would stick, so the
    // seed must not be zero.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The upper 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return float(state >> 8) / (1 << 24);
}

float pick(Spread spread) {
    return glm::mix(spread.min, spread.max, chance());
}

struct Launch {
    Vec3 position;
    Vec3 direction;
};

Launch pickLaunch(const ParticleSettings& settings) {
    if (settings.shape == EmitterShape::Box) {
        return {(Vec3{chance(), chance(), chance()} - 0.5f) * settings.box, {0, 0, 1}};
    }
    const float bearing = chance() * TURN;
    const Vec2 radial(std::cos(bearing), std::sin(bearing));
    const float inner = 1 - settings.thickness;
    if (settings.shape == EmitterShape::Sphere) {
        // An even height together with an even bearing spreads directions evenly over the sphere,
        // without crowding at the poles.
        const float z = pick({-1, 1});
        const Vec3 direction(radial * std::sqrt(1 - z * z), z);
        // Volume grows with the cube of the radius, so the cube root keeps the density even. A
        // thickness of 0.5 picks from 0.125 to 1, which gives 0.5 to 1 of the radius.
        return {direction * settings.radius * std::cbrt(pick({inner * inner * inner, 1})), direction};
    }
    // Area grows with the square, hence the square root here.
    const float outward = std::sqrt(pick({inner * inner, 1}));
    // In a cone the lean grows from none at the centre to the full angle at the rim. This holds
    // even with a radius of 0, so a point source still fans out.
    const float tilt = settings.shape == EmitterShape::Circle ? TURN / 4 : glm::radians(settings.angle) * outward;
    return {Vec3(radial * settings.radius * outward, 0), Vec3(radial * std::sin(tilt), std::cos(tilt))};
}

}  // namespace

// Reads the member, since `initial` has been moved from.
ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {
    sortingOrder = settings.sortingOrder;
    additive = settings.additive;
    particles_.reserve(settings.maxParticles);
    settings.picture.warmUp();
}

void ParticleSystem::play() {
    node().forEach<ParticleSystem>([](ParticleSystem& system) { system.playAlone(); });
}

// An idle system is not marked, and one already paused stays so.
void ParticleSystem::pause() {
    node().forEach<ParticleSystem>(
        [](ParticleSystem& system) { system.paused_ = system.paused_ || system.isPlaying(); });
}

// Lifting the pause lets frozen particles go on ageing and die.
void ParticleSystem::stop() {
    node().forEach<ParticleSystem>([](ParticleSystem& system) { system.emitting_ = system.paused_ = false; });
}

void ParticleSystem::clear() {
    node().forEach<ParticleSystem>([](ParticleSystem& system) { system.particles_.clear(); });
}

// May add fewer than `count`, because spawn refuses births beyond maxParticles.
void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawn(Vec3(0), 0);
}

void ParticleSystem::playAlone() {
    // Forgotten even on a mere resume, so that the way the node moved during a pause brings no
    // births.
    lastPosition_.reset();
    if (std::exchange(paused_, false) || emitting_) return;
    emitting_ = true;
    burstDue_ = true;
    prewarmDue_ = settings.prewarm && settings.loop && particles_.empty();
    roundTime_ = 0;
    owed_ = 0;
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (settings.playOnEnable) playAlone();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    emitting_ = false;
    paused_ = false;
    particles_.clear();
}

void ParticleSystem::lateUpdate() {
    if (!isPlaying()) return;
    if (std::exchange(prewarmDue_, false)) {
        // Steps through the longest lifetime, about 20 steps for 2 seconds. The node stands still
        // meanwhile, so only the rate and bursts give births.
        for (float time = 0; time < settings.lifetime.max; time += PREWARM_STEP) simulate(PREWARM_STEP);
    }
    if (const float seconds = frame::delta() * settings.simulationSpeed; seconds > 0) simulate(seconds);
}

void ParticleSystem::simulate(float seconds) {
    // Moving comes first, because spawn already advances newborns by their own age and they would
    // otherwise move twice.
    moveParticles(seconds);
    if (emitting_) emitDue(seconds);
}

void ParticleSystem::moveParticles(float seconds) {
    Vec3 pull = settings.gravity * seconds;
    // Gravity is given in world directions but local velocities are not, so it is turned back by
    // the node's rotation.
    if (settings.space == ParticleSpace::Local && pull != Vec3(0)) pull = glm::conjugate(node().rotation()) * pull;
    // Drag of 0.5 over 0.1 seconds keeps 0.95 of the velocity. The floor at 0 stops a long step
    // from reversing the flight.
    const float kept = std::max(0.0f, 1 - settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::emitDue(float seconds) {
    if (std::exchange(burstDue_, false)) emit(settings.burst);

    // Births are spread over the time and the way since the last step, so a fast emitter leaves no clumps. A leap
    // is no way travelled.
    if (node().leapt()) lastPosition_.reset();
    const Vec3 back = lastPosition_.value_or(node().position()) - node().position();
    lastPosition_ = node().position();
    const float due = settings.rate * seconds + settings.rateOverDistance * glm::length(back);
    // Limits the backlog after a long step or a high rate, and with it the length of the loop
    // below.
    owed_ = std::min(owed_ + due, float(settings.maxParticles) + 1);
    for (; owed_ >= 1; --owed_) {
        // With 0.5 left over and 3 due, 3.5 are owed: births fall at about 0.83, 0.5 and 0.17 of
        // the step ago, and 0.5 remains.
        const float earliness = due > 0 ? std::min((owed_ - 1) / due, 1.0f) : 0;
        spawn(back * earliness, seconds * earliness);
    }

    roundTime_ += seconds;
    if (roundTime_ < settings.duration) return;
    // The excess carries into the next round. At most one round ends in a step, and its
    // successor's burst waits for the step after.
    roundTime_ -= settings.duration;
    emitting_ = settings.loop;
    burstDue_ = true;
}

void ParticleSystem::spawn(Vec3 worldOffset, float age) {
    if (std::ssize(particles_) >= settings.maxParticles) return;
    const Launch launch = pickLaunch(settings);
    Particle particle{
        .position = launch.position,
        .velocity = launch.direction * pick(settings.speed),
        .age = age,
        .lifetime = pick(settings.lifetime),
        .size = pick(settings.size),
        .rotation = pick(settings.rotation),
        .spin = pick(settings.spin),
        .color = mix(settings.startColor, settings.otherStartColor.value_or(settings.startColor), chance())};
    // Local particles ignore `worldOffset`, as they travel with the node anyway.
    if (settings.space == ParticleSpace::World) {
        const Mat4& world = node().worldMatrix();
        particle.position = node().toWorld(particle.position) + worldOffset;
        particle.velocity = glm::mat3(world) * particle.velocity;
        particle.size *= glm::length(Vec3(world[0]));
    }
    particle.position += particle.velocity * age;
    // One whose life would already be over is not kept.
    if (particle.lifetime > age) particles_.push_back(particle);
}

void ParticleSystem::draw(CameraPass& pass) const {
    if (particles_.empty()) return;
    const Region region = pass.regionOf(settings.picture);
    const Mat4 toWorld = settings.space == ParticleSpace::Local ? node().worldMatrix() : Mat4(1);
    // Half, because the quad is given by its centre and half extents. World particles took the
    // node's scale at birth, so theirs is 1 here.
    const float halfScale = settings.sizeMultiplier * glm::length(Vec3(toWorld[0])) / 2;
    const float tallness = settings.picture ? settings.picture.size().y / settings.picture.size().x : 1;
    const Vec3 right = settings.faceCamera ? pass.right() : node().rotation() * Vec3(1, 0, 0);
    const Vec3 up = settings.faceCamera ? pass.up() : node().rotation() * Vec3(0, 1, 0);

    // Between frames, each particle is drawn back along its flight by the part of the frame that is still to come;
    // one born in that part is not there yet.
    const float stillToCome = (motion::share() - 1) * frame::delta();
    for (const Particle& particle : particles_) {
        if (particle.age + stillToCome < 0) continue;
        const float life = (particle.age + stillToCome) / particle.lifetime;
        const Color tint = particle.color * settings.colorOverLife(life) * color();
        if (tint.a <= 0) continue;
        const float half = particle.size * settings.sizeOverLife(life) * halfScale;
        Vec3 centre = toWorld * Vec4(particle.position + particle.velocity * stillToCome, 1);
        const float cosine = std::cos(glm::radians(particle.rotation));
        const float sine = std::sin(glm::radians(particle.rotation));
        Vec3 across = (right * cosine + up * sine) * half;
        Vec3 along = (up * cosine - right * sine) * half * tallness;

        // Half the stretched way, as the quad reaches equally far to both sides of its centre.
        const Vec3 streak = glm::mat3(toWorld) * particle.velocity * settings.stretch / 2.0f;
        // The cross product vanishes without stretch, at rest or in flight straight along the line
        // of sight. The quad then stays as it was, and nothing of zero length is normalized.
        if (const Vec3 side = glm::cross(pass.toEye(centre), streak); glm::dot(side, side) > 1e-12f) {
            across = glm::normalize(side) * half;
            // Replaces rotation and tallness. At speed 4, stretch 0.5 and width 0.2, the half
            // length is 1 + 0.1, so the quad is 2.2 long.
            along = streak + glm::normalize(streak) * half;
            // Shifts the quad back so that the streak trails behind the particle.
            centre -= streak;
        }
        pass.addQuad(region, centre, across, along, premultiplied(tint, additive), bends);
    }
}
