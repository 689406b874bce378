#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace rw {

/// Simple CPU particles (dust, exhaust): emitted from a disc around the object, in a cone about
/// its up axis, moving in world space under gravity and drag, growing and fading over their life.
/// Simulated in game time, so they freeze with the time scale (unless `unscaledTime`); seeded, so every run
/// looks the same.
class ParticleSystem : public Component {
    RW_COMPONENT(ParticleSystem)
public:
    struct Particle {
        Vec3 position{0}, velocity{0};
        float age = 0, life = 1;
    };

    bool playOnAwake = true;
    float rate = 30;       ///< particles per second while playing
    int burst = 0;         ///< emitted at once by play()
    float lifetime = 2;
    float speed = 2;
    float spread = 25;     ///< cone half-angle, degrees
    float radius = 0.3f;   ///< emission disc radius
    float size = 0.4f;
    float endSize = 1.6f;
    float gravity = 0.3f;  ///< upward acceleration (dust drifts up a little); negative falls
    float drag = 1.2f;
    Color color{0.62f, 0.55f, 0.45f, 0.7f};
    Color endColor{0.7f, 0.65f, 0.58f, 0};
    int maxParticles = 300;
    int seed = 1;
    bool unscaledTime = false;  ///< runs in real time, so it keeps moving while the game is paused

    static void describe(TypeBuilder<ParticleSystem>& t);
    void awake() override;
    void update() override;

    void play();
    void stop();   ///< emission stops; living particles finish their life
    void clear();  ///< removes every particle at once
    void emit(int count);
    bool isPlaying() const { return m_playing; }
    const std::vector<Particle>& particles() const { return m_particles; }
    float sizeAt(const Particle& p) const;
    Color colorAt(const Particle& p) const;

private:
    float random();
    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_emitDebt = 0;
    uint32_t m_rng = 1;
};

}  // namespace rw
