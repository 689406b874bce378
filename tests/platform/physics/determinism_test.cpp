/*
 * Plays one scripted pile-up twice, each time in a fresh engine, and demands byte-equal poses and
 * identical contact lines. The contact list is static and outlives each engine, so a run relies on
 * the fixture's constructor to empty it at the start and on takeContacts() to drain it at the end.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "physics_fixture.hpp"

using namespace rw;
using namespace rw::test;

namespace {

// A pile of crates and balls knocked about by a kinematic pusher, with a freeze and release on the way;
// returns every body's final pose as raw bytes plus the contact lines.
std::pair<std::vector<unsigned char>, std::vector<std::string>> run() {
    PhysicsFixture f;
    f.ground();
    f.box("Zone", {0, 1, 0}, {4, 2, 4}, true).addComponent<ContactLog>();
    std::vector<GameObject*> bodies;
    // The integer division i / 3 picks the row and i % 3 the column, so crate5 starts at x 2.1, y
    // 1.52, with small gaps to its neighbours.
    for (int i = 0; i < 12; ++i) {
        GameObject& o = f.bodyBox("crate" + std::to_string(i), {float(i % 3) * 1.05f, 0.5f + float(i / 3) * 1.02f, 0},
                                  {1, 1, 1}, 5);
        o.addComponent<ContactLog>();
        bodies.push_back(&o);
    }
    for (int i = 0; i < 4; ++i) {
        GameObject& o = f.world().create("ball" + std::to_string(i));
        o.setPosition({-2.f + float(i) * 0.3f, 6.f + float(i), 0.2f * float(i)});
        o.addComponent<SphereCollider>()->radius = 0.4f;
        o.addComponent<Rigidbody>()->mass = 2;
        bodies.push_back(&o);
    }
    GameObject& pusher = f.bodyBox("pusher", {-6, 0.6f, 0}, {1, 1.2f, 3}, 1, true);
    for (int step = 0; step < 240; ++step) {
        // 120 moves of 0.06 carry the pusher from x -6 to about 1.2, into the pile.
        if (step < 120) pusher.setPosition(pusher.position() + Vec3(0.06f, 0, 0));
        // Index 5 is crate5; index 13, used below, is ball1, because the twelve crates were pushed
        // first.
        if (step == 100) bodies[5]->getComponent<Rigidbody>()->setKinematic(true);
        if (step == 160) bodies[5]->getComponent<Rigidbody>()->setKinematic(false);
        if (step == 130) bodies[13]->getComponent<Rigidbody>()->setVelocity({0, 4, 1});
        f.steps(1);
    }
    std::vector<unsigned char> bytes;
    for (GameObject* o : bodies) {
        const Vec3 p = o->position();
        const Quat q = o->rotation();
        // Comparing bytes is stricter than comparing floats: 0 and -0 would count as different.
        const auto* pb = reinterpret_cast<const unsigned char*>(&p);
        const auto* qb = reinterpret_cast<const unsigned char*>(&q);
        bytes.insert(bytes.end(), pb, pb + sizeof p);
        bytes.insert(bytes.end(), qb, qb + sizeof q);
    }
    return {bytes, takeContacts()};
}

TEST(Determinism, TheSameInputsGiveBitIdenticalPoses) {
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second) << "and the same contacts in the same order";
    // Two empty lists would also be equal, so this makes sure the scene really produced contacts.
    EXPECT_GT(first.second.size(), 100u);
}

}  // namespace
