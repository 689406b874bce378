/*
 * Feeds the physics world input it cannot simulate and expects one log line per mistake while
 * everything else carries on. The table test spoils one object per fresh world and lets a sound
 * crate fall beside it as the control. The two tests after it follow a single body through a lost
 * pose and a runaway speed until it rests on the ground again. LogCapture is created ahead of the
 * fixture in all three, so it is in place before the world is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "physics_fixture.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/terrain_collider.hpp"

using namespace rw;
using namespace rw::test;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// A row spoils an object that already stands in a running world; its error text is matched as a
// substring, so the wording around it may vary.
struct BadCase {
    const char* name;
    std::function<void(GameObject&)> make;  // spoils the object "Bad"
    const char* expectedError;              // a piece of the one error line
};

TEST(BadInput, OneClearLineNamingTheObjectAndTheWorldGoesOn) {
    const std::vector<BadCase> cases = {
        {"box with a zero side", [](GameObject& o) { o.addComponent<BoxCollider>()->size = {1, 0, 1}; },
         "BoxCollider on 'Bad': size (1, 0, 1) has a side that is not positive"},
        {"sphere with a negative radius", [](GameObject& o) { o.addComponent<SphereCollider>()->radius = -1; },
         "SphereCollider on 'Bad': radius -1 is not positive"},
        {"capsule of no height", [](GameObject& o) { o.addComponent<CapsuleCollider>()->height = 0; },
         "CapsuleCollider on 'Bad': radius 0.5 and height 0 must be positive"},
        {"mesh without triangles", [](GameObject& o) { o.addComponent<MeshCollider>()->setMesh(std::make_shared<TriangleMesh>()); },
         "MeshCollider on 'Bad': mesh has no triangles"},
        {"mesh pointing past its vertices",
         [](GameObject& o) {
             auto m = std::make_shared<TriangleMesh>();
             // Three indices make a whole triangle, so the count is in order and the range is the
             // one fault: with 3 vertices the valid indices are 0 to 2.
             m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
             m->indices = {0, 1, 7};
             o.addComponent<MeshCollider>()->setMesh(m);
         },
         "MeshCollider on 'Bad': mesh index 7 is past its 3 vertices"},
        {"terrain with too few heights",
         [](GameObject& o) { o.addComponent<TerrainCollider>()->setHeights(4, 4, {0, 1, 2}); },
         "TerrainCollider on 'Bad': terrain has 3 heights for 4 x 4 samples"},
        {"terrain on a body",
         [](GameObject& o) {
             o.addComponent<Rigidbody>();
             // Four heights fit 2 x 2 samples, which leaves the Rigidbody as the sole reason for
             // the error.
             o.addComponent<TerrainCollider>()->setHeights(2, 2, {0, 0, 0, 0});
         },
         "TerrainCollider on 'Bad': terrain cannot move with a Rigidbody"},
        {"object scaled flat", [](GameObject& o) {
             // The box keeps its default size here; the zero comes in through the object's y
             // scale.
             o.setLocalScale({1, 0, 1});
             o.addComponent<BoxCollider>();
         },
         "BoxCollider on 'Bad': object scale (1, 0, 1) is not positive"},
        {"body with no mass",
         [](GameObject& o) {
             o.addComponent<BoxCollider>();
             o.addComponent<Rigidbody>()->mass = 0;
         },
         "Rigidbody on 'Bad': mass 0 is not positive; 1 kg is used"},
        {"body at a position that is not a number",
         [](GameObject& o) {
             o.setPosition({kNaN, 0, 0});
             o.addComponent<BoxCollider>();
             o.addComponent<Rigidbody>();
         },
         "'Bad' has a position or rotation that is not a number"},
        {"collider turned by a rotation that is not a number",
         [](GameObject& o) {
             // One NaN component is enough to spoil the rotation.
             o.setLocalRotation(Quat(kNaN, 0, 0, 0));
             o.addComponent<BoxCollider>();
         },
         "'Bad' has a position or rotation that is not a number"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        PhysicsFixture f;
        f.ground();
        GameObject& crate = f.bodyBox("Crate", {0, 3, 0}, {1, 1, 1});
        GameObject& bad = f.world().create("Bad");
        // Five metres to the side, clear of the crate's fall.
        bad.setPosition({5, 2, 0});
        c.make(bad);
        // The fault stays in place for all 60 steps, so a message repeated per step would show up
        // in the line count.
        f.steps(60);
        const auto lines = log.lines();
        // ASSERT rather than EXPECT, because the next check reads lines[0].
        ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines.back());
        EXPECT_NE(lines[0].find(c.expectedError), std::string::npos) << lines[0];
        EXPECT_NEAR(crate.position().y, 0.5f, 0.02f) << "the rest of the world is unharmed";
    }
}

TEST(BadInput, ABodyThatGetsAPoseAgainComesBack) {
    LogCapture log;
    PhysicsFixture f;
    f.ground();
    GameObject& crate = f.bodyBox("Crate", {0, 3, 0}, {1, 1, 1});
    f.steps(2);
    crate.setPosition({kNaN, kNaN, kNaN});
    f.steps(5);
    // The ray ends at y 0.8, above the ground at 0 but low enough to hit the crate anywhere from
    // its start height down to rest, where its top is at 1. A miss therefore means the body is
    // gone.
    EXPECT_FALSE(f.physics.raycastDown({0, 10, 0}, 9.2f)) << "out of the world while its pose is no number";
    crate.setPosition({0, 3, 0});
    f.steps(60);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(BadInput, ABodyThatRunsOffIsPutBack) {
    LogCapture log;
    PhysicsFixture f;
    f.ground();
    GameObject& crate = f.bodyBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
    f.steps(10);
    const Vec3 rest = crate.position();
    crate.getComponent<Rigidbody>()->setVelocity({0, 1e6f, 0});  // as a bad spring or a stray force might do
    f.steps(1);
    // At 1e6 m/s a step of 0.03 s would carry the crate 30 km; it must instead be back within a
    // millimetre of its last good pose, with its velocity cleared.
    EXPECT_LT(glm::distance(crate.position(), rest), 1e-3f);
    EXPECT_EQ(crate.getComponent<Rigidbody>()->velocity(), Vec3(0));
    f.steps(30);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("the body of 'Crate' ran away"), std::string::npos) << log.lines()[0];
}

}  // namespace
