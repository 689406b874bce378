#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "support/temp_dir.hpp"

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

// FNV-1a over the poses and contact lines: one line a process can hand to another.
std::string fingerprint(const std::pair<std::vector<unsigned char>, std::vector<std::string>>& r) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
    for (unsigned char c : r.first) mix(c);
    for (const std::string& line : r.second) {
        for (char c : line) mix(static_cast<unsigned char>(c));
        mix('\n');
    }
    return std::to_string(h);
}

extern "C" char** environ;

TEST(Determinism, TheSameInputsGiveBitIdenticalPoses) {
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second) << "and the same contacts in the same order";
    // Two empty lists would also be equal, so this makes sure the scene really produced contacts.
    EXPECT_GT(first.second.size(), 100u);
}

// Run by the test below in a process of its own, so its objects sit at other addresses: a result that
// depended on pointer order would differ there even when two runs in one process agree.
TEST(Determinism, FingerprintForAnotherProcess) {
    const char* out = std::getenv("RW_DETERMINISM_OUT");
    if (!out) GTEST_SKIP() << "run by TheSameInputsGiveTheSameResultInAnotherProcess";
    std::ofstream(out) << fingerprint(run());
}

TEST(Determinism, TheSameInputsGiveTheSameResultInAnotherProcess) {
    TempDir dir;
    const std::string outPath = dir.path("fingerprint");
    const std::string env = "RW_DETERMINISM_OUT=" + outPath;
    std::string self = "/proc/self/exe", filter = "--gtest_filter=Determinism.FingerprintForAnotherProcess";
    std::vector<char*> argv{self.data(), filter.data(), nullptr};
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(const_cast<char*>(env.c_str()));
    envp.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string theirs;
    std::ifstream(outPath) >> theirs;
    EXPECT_EQ(fingerprint(run()), theirs);
}

}  // namespace
