/*
 * Runs particle emitters in a real engine and checks how many particles they hold, where these are
 * and how they look. The fixture owns the engine and make adds an emitter to its world, so
 * emitters made in one test share one clock. Settings are written inside a world batch because
 * playOnAwake and the burst take effect as the batch ends, before any frame. A test then steps
 * time with engine.frame or calls the emitter directly, and reads particles() afterwards.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/render/particle_system.hpp"

namespace rw {
namespace {

struct Particles : ::testing::Test {
    Engine engine;
    ParticleSystem* make(bool playOnAwake, float rate, int burst, int seed = 1) {
        World& w = engine.world();
        w.beginBatch();
        GameObject& o = w.create("pp");
        o.setLocalPosition({5, 0, 0});
        auto* p = o.addComponent<ParticleSystem>();
        p->playOnAwake = playOnAwake;
        p->rate = rate;
        p->burst = burst;
        p->lifetime = 1;
        p->seed = seed;
        w.endBatch();
        return p;
    }
};

TEST_F(Particles, EmitsTheBurstAndThenAtTheRate) {
    ParticleSystem* p = make(true, 20, 15);
    EXPECT_EQ(p->particles().size(), 15u);
    // The step of 1/32 s is exact in binary, so 20 per second gives 0.625 of a particle a frame
    // and exactly 5 after eight.
    for (int i = 0; i < 8; ++i) engine.frame(1.f / 32);  // 0.25 s: 5 more, none old enough to die (life >= 0.7 s)
    EXPECT_EQ(p->particles().size(), 20u);
    // Positions are in world space, so the distance is taken from where make puts the emitter.
    for (const auto& q : p->particles()) EXPECT_LT(glm::length(q.position - Vec3(5, 0, 0)), 3.f);
}

TEST_F(Particles, StopEndsEmissionAndTheLastParticlesDie) {
    ParticleSystem* p = make(true, 40, 0);
    for (int i = 0; i < 10; ++i) engine.frame(0.05f);
    // 40 a second for 0.5 s is about 20, so the bound does not hang on rounding.
    EXPECT_GT(p->particles().size(), 10u);
    p->stop();
    EXPECT_FALSE(p->isPlaying());
    const size_t before = p->particles().size();
    engine.frame(0.05f);
    EXPECT_LE(p->particles().size(), before);
    for (int i = 0; i < 40; ++i) engine.frame(0.05f);  // longer than the longest life (1.3 s)
    EXPECT_TRUE(p->particles().empty());
}

TEST_F(Particles, ByNameCallsAndTheCap) {
    ParticleSystem* p = make(false, 0, 0);
    EXPECT_TRUE(p->particles().empty());
    p->maxParticles = 30;
    ASSERT_TRUE(p->call("emit", 50));
    // The cap cuts the request for 50 down to 30 instead of refusing it.
    EXPECT_EQ(p->particles().size(), 30u);
    ASSERT_TRUE(p->call("clear"));
    EXPECT_TRUE(p->particles().empty());
    p->burst = 7;
    ASSERT_TRUE(p->call("play"));
    EXPECT_EQ(p->particles().size(), 7u);
}

TEST_F(Particles, FreezeWithTheTimeScaleAndRepeatWithTheSeed) {
    ParticleSystem* a = make(true, 30, 10, 4);
    ParticleSystem* b = make(true, 30, 10, 4);
    ParticleSystem* c = make(true, 30, 10, 5);
    ParticleSystem* realTime = make(true, 30, 10, 6);
    realTime->unscaledTime = true;
    engine.frame(0.1f);
    ASSERT_EQ(a->particles().size(), b->particles().size());
    // Exact equality holds only if each emitter draws from its own seeded sequence, not from one
    // shared by the world.
    for (size_t i = 0; i < a->particles().size(); ++i) EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
    EXPECT_NE(a->particles()[0].velocity, c->particles()[0].velocity);
    const Vec3 before = a->particles()[0].position;
    const Vec3 realBefore = realTime->particles()[0].position;
    const size_t realCount = realTime->particles().size();
    engine.time().timeScale = 0;
    engine.frame(0.1f);
    EXPECT_EQ(a->particles()[0].position, before);
    // A celebration behind a paused dialog keeps moving and emitting.
    EXPECT_NE(realTime->particles()[0].position, realBefore);
    // At most 0.2 s has passed, less than the shortest life, so no death can hide the new
    // particles.
    EXPECT_GT(realTime->particles().size(), realCount);
}

TEST_F(Particles, GrowAndFadeOverTheirLife) {
    ParticleSystem* p = make(false, 0, 0);
    ParticleSystem::Particle q;
    q.life = 2;
    q.age = 0;
    EXPECT_FLOAT_EQ(p->sizeAt(q), p->size);
    EXPECT_FLOAT_EQ(p->colorAt(q).a, 0.f) << "new puffs fade in";
    q.age = 2;
    EXPECT_FLOAT_EQ(p->sizeAt(q), p->endSize);
    EXPECT_FLOAT_EQ(p->colorAt(q).a, p->endColor.a);
}

}  // namespace
}  // namespace rw
