/*
 * Simulates particles on the CPU in world space. Each update ages and moves the living ones,
 * removes the expired and then emits new ones; play() can add a burst and emit() can be called
 * directly. Every random value comes from one seeded generator, so the number and order of draws
 * decide how a given seed looks.
 */
#include "platform/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

namespace rw {

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    t.field("playOnAwake", &ParticleSystem::playOnAwake);
    t.field("rate", &ParticleSystem::rate);
    t.field("burst", &ParticleSystem::burst);
    t.field("lifetime", &ParticleSystem::lifetime);
    t.field("speed", &ParticleSystem::speed);
    t.field("spread", &ParticleSystem::spread);
    t.field("radius", &ParticleSystem::radius);
    t.field("size", &ParticleSystem::size);
    t.field("endSize", &ParticleSystem::endSize);
    t.field("gravity", &ParticleSystem::gravity);
    t.field("drag", &ParticleSystem::drag);
    t.field("color", &ParticleSystem::color);
    t.field("endColor", &ParticleSystem::endColor);
    t.field("maxParticles", &ParticleSystem::maxParticles);
    t.field("seed", &ParticleSystem::seed);
    t.field("unscaledTime", &ParticleSystem::unscaledTime);
    t.method("play", &ParticleSystem::play);
    t.method("stop", &ParticleSystem::stop);
    t.method("clear", &ParticleSystem::clear);
    t.method("emit", &ParticleSystem::emit);
}

void ParticleSystem::awake() {
    // Seeded before play(), because a burst draws random numbers at once.
    m_rng = uint32_t(seed) * 2654435761u + 12345u;
    if (playOnAwake) play();
}

float ParticleSystem::random() {
    m_rng = m_rng * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return float(m_rng >> 8) / float(1u << 24);
}

void ParticleSystem::play() {
    m_playing = true;
    if (burst > 0) emit(burst);
}

void ParticleSystem::stop() {
    m_playing = false;
    // Drops the unspent fraction, so a later play() starts from zero.
    m_emitDebt = 0;
}

void ParticleSystem::clear() { m_particles.clear(); }

void ParticleSystem::emit(int count) {
    const GameObject& o = gameObject();
    const Vec3 origin = o.position();
    const Quat q = o.rotation();
    // Cosines drawn evenly between this and 1 spread directions evenly over the cone's cap; 180
    // degrees covers the whole sphere.
    const float cosMax = std::cos(glm::radians(std::clamp(spread, 0.f, 180.f)));
    for (int i = 0; i < count && int(m_particles.size()) < std::max(maxParticles, 0); ++i) {
        // uniform direction inside the cone, uniform point on the disc
        const float z = 1 - random() * (1 - cosMax), phi = random() * 6.2831853f;
        const float s = std::sqrt(std::max(0.f, 1 - z * z));
        const Vec3 dir(s * std::cos(phi), z, s * std::sin(phi));
        // The square root evens out the density: a draw of 0.25 gives half the radius, which
        // encloses a quarter of the area.
        const float r = radius * std::sqrt(random()), a = random() * 6.2831853f;
        Particle p;
        p.position = origin + q * Vec3(r * std::cos(a), 0, r * std::sin(a));
        p.velocity = q * dir * speed * (0.6f + 0.8f * random());
        // The floor keeps life above zero for the division in sizeAt and colorAt.
        p.life = std::max(0.01f, lifetime * (0.7f + 0.6f * random()));
        m_particles.push_back(p);
    }
}

void ParticleSystem::update() {
    const float dt = unscaledTime ? engine().time().unscaledDeltaTime : engine().time().deltaTime;
    if (dt <= 0) return;
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity += Vec3(0, gravity, 0) * dt;
        // Clamped at 0 so that a long step stops a particle instead of reversing it.
        p.velocity *= std::max(0.f, 1 - drag * dt);
        p.position += p.velocity * dt;
    }
    // Expired particles go first, making room under maxParticles for this step's emission.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
    if (m_playing && rate > 0) {
        // Carries fractions between frames: rate 30 at 1/60 s adds 0.5, so one particle appears
        // every second frame.
        m_emitDebt += rate * dt;
        const int n = int(m_emitDebt);
        m_emitDebt -= float(n);
        emit(n);
    }
}

float ParticleSystem::sizeAt(const Particle& p) const {
    const float t = std::clamp(p.age / p.life, 0.f, 1.f);
    return size + (endSize - size) * t;
}

Color ParticleSystem::colorAt(const Particle& p) const {
    const float t = std::clamp(p.age / p.life, 0.f, 1.f);
    // fade in over the first tenth so new puffs do not pop
    const float in = std::min(1.f, t * 10.f);
    return {color.r + (endColor.r - color.r) * t, color.g + (endColor.g - color.g) * t,
            color.b + (endColor.b - color.b) * t, (color.a + (endColor.a - color.a) * t) * in};
}

}  // namespace rw
