/*
 * Checks rays and capsule casts against colliders whose surfaces can be worked out by hand. The
 * tests build a scene, run a step so the physics world takes in the objects, then query it and
 * compare object, point, normal and distance. Objects added or moved later stay out of date for
 * queries until another step or a syncTransforms() call, so each test has to do one of these
 * first.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/cylinder_collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/terrain_collider.hpp"

using namespace rw;
using namespace rw::test;

namespace {

// A small scene with one of each kind of collider, side by side along x.
struct QueryScene : PhysicsFixture {
    // The base fixture is already built here, so world() and box() can be used. The objects stand
    // 5 or more apart along x, which lets a vertical ray meet one of them at a time.
    QueryScene() {
        box("Box", {0, 0.5f, 0}, {1, 1, 1});  // top at 1
        GameObject& ball = world().create("Ball");
        ball.setPosition({5, 1, 0});
        ball.addComponent<SphereCollider>()->radius = 1;  // top at 2
        GameObject& post = world().create("Post");
        post.setPosition({10, 0, 0});
        auto* cyl = post.addComponent<CylinderCollider>();
        cyl->height = 6;  // top at 3
        GameObject& pill = world().create("Pill");
        pill.setPosition({15, 2, 0});
        pill.setLocalScale({2, 2, 2});
        pill.addComponent<CapsuleCollider>();  // 1 m radius and 4 m tall once scaled: top at 4
        GameObject& ramp = world().create("Ramp");
        ramp.setPosition({20, 0, 0});
        auto mesh = std::make_shared<TriangleMesh>();
        mesh->vertices = {{-2, 0, -2}, {2, 4, -2}, {2, 4, 2}, {-2, 0, 2}};  // rises 1 m per metre along x
        // The two triangles share the diagonal from vertex 0 to vertex 2. In this order the
        // product (v1 - v0) x (v2 - v0) points down, while the ramp case below expects the upward
        // normal.
        mesh->indices = {0, 1, 2, 0, 2, 3};
        ramp.addComponent<MeshCollider>()->setMesh(mesh);
        GameObject& hill = world().create("Hill");
        // The terrain extends from its position as a corner, not a centre: 10 along x and z from
        // (30, -5) puts the middle at (35, 0).
        hill.setPosition({30, 0, -5});
        auto* terrain = hill.addComponent<TerrainCollider>();
        terrain->size = {10, 2, 10};
        // Heights are fractions of size.y: the middle value 1 times 2 gives the 2 m peak.
        terrain->setHeights(3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0});  // a 2 m peak in the middle, at (35, 2, 0)
        GameObject& zone = box("Zone", {40, 1, 0}, {2, 2, 2}, true);
        zone.setLayer(0);
        GameObject& glass = box("Glass", {45, 0.5f, 0}, {1, 1, 1});
        glass.setLayer(3);
        // Without this step the queries would run before the physics world had seen the colliders.
        steps(1);
    }
};

struct RayCase {
    const char* name;
    Vec3 origin;
    Vec3 direction;
    float maxDistance;
    RayQuery query;
    // When this is null the loop checks only that nothing was hit, and the two fields below are
    // not read.
    const char* expectedObject;  // null: no hit
    Vec3 expectedPoint;
    Vec3 expectedNormal;  // zero: not checked (a ray onto a grid vertex may take any of its triangles)
};

TEST(Queries, RayCastsHitTheRightColliderAtTheRightPlace) {
    QueryScene s;
    const float r2 = 0.70710678f;
    RayQuery withTriggers;
    withTriggers.hitTriggers = true;
    RayQuery notLayer3;
    // Clears bit 3 and leaves the other layers on, so only Glass drops out.
    notLayer3.layerMask = ~(1u << 3);
    RayQuery ignoreBox;
    ignoreBox.ignore = s.world().find("Box")->ref();
    // The expected points follow from the scene: the ramp's height is x - 18, so x 21 gives y 3.
    // The short ray starts at 10 and the box top is at 1, so it would need 9 but has 8.5.
    const std::vector<RayCase> cases = {
        {"down onto a box", {0, 10, 0}, {0, -1, 0}, 20, {}, "Box", {0, 1, 0}, {0, 1, 0}},
        {"down onto a sphere", {5, 10, 0}, {0, -1, 0}, 20, {}, "Ball", {5, 2, 0}, {0, 1, 0}},
        {"sideways into a cylinder", {10, 1, -5}, {0, 0, 1}, 20, {}, "Post", {10, 1, -0.5f}, {0, 0, -1}},
        {"down onto a scaled capsule", {15, 10, 0}, {0, -1, 0}, 20, {}, "Pill", {15, 4, 0}, {0, 1, 0}},
        {"down onto a mesh ramp", {21, 10, 0}, {0, -1, 0}, 20, {}, "Ramp", {21, 3, 0}, {-r2, r2, 0}},
        {"down onto the terrain peak", {35, 10, 0}, {0, -1, 0}, 20, {}, "Hill", {35, 2, 0}, {}},
        {"too short to reach", {0, 10, 0}, {0, -1, 0}, 8.5f, {}, nullptr, {}, {}},
        {"a trigger is passed through", {40, 10, 0}, {0, -1, 0}, 20, {}, nullptr, {}, {}},
        {"unless asked for", {40, 10, 0}, {0, -1, 0}, 20, withTriggers, "Zone", {40, 2, 0}, {0, 1, 0}},
        {"a masked layer is passed through", {45, 10, 0}, {0, -1, 0}, 20, notLayer3, nullptr, {}, {}},
        {"an ignored object is passed through", {0, 10, 0}, {0, -1, 0}, 20, ignoreBox, nullptr, {}, {}},
        {"a zero direction hits nothing", {0, 10, 0}, {0, 0, 0}, 20, {}, nullptr, {}, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = s.physics.raycast(c.origin, c.direction, c.maxDistance, c.query);
        if (!c.expectedObject) {
            EXPECT_FALSE(hit);
            continue;
        }
        // An ASSERT leaves the whole test at the first failure, which is needed here because the
        // lines below dereference hit.
        ASSERT_TRUE(hit);
        GameObject* o = s.world().get(hit->object);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), c.expectedObject);
        EXPECT_NEAR(glm::distance(hit->point, c.expectedPoint), 0.f, 0.02f);
        if (c.expectedNormal != Vec3(0)) {
            // For unit vectors a dot product of 1 means the same direction, so this also rejects a
            // normal facing the opposite way.
            EXPECT_NEAR(glm::dot(hit->normal, c.expectedNormal), 1.f, 1e-3f);
        }
        EXPECT_NEAR(hit->distance, glm::distance(c.origin, hit->point), 1e-3f);
    }
}

TEST(Queries, RaysMeetGroundSlabsOfAnySizeExactly) {
    // A large box leaves less float precision for a short ray near its surface, so the same tight
    // tolerances are tried at three sizes.
    for (float size : {20.f, 1000.f, 5000.f}) {
        SCOPED_TRACE(size);
        PhysicsFixture f;
        GameObject& slab = f.box("Ground", {0, -0.5f, 0}, {size, 1, size});
        // Turning about y keeps the top flat at y 0 but makes the hit points uneven in the slab's
        // own axes.
        slab.setEulerAngles({0, 30, 0});
        f.steps(1);
        for (int i = 0; i < 20; ++i) {
            const Vec3 from(float(i) * 0.37f - 4, 0.85f, float(i) * 0.13f - 1);
            // Starting at 0.85 with a reach of 0.9 leaves only 0.05 to spare, so a small error in
            // the distance would lose the hit.
            const auto hit = f.physics.raycastDown(from, 0.9f);  // as short as a wheel's ray
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->point.y, 0.f, 1e-4f);
            EXPECT_NEAR(hit->normal.y, 1.f, 1e-5f);
        }
    }
}

TEST(Queries, SeeMovedObjectsAfterASync) {
    PhysicsFixture f;
    GameObject& box = f.box("Box", {0, 0.5f, 0}, {1, 1, 1});
    f.steps(1);
    box.setPosition({5, 0.5f, 0});
    EXPECT_TRUE(f.physics.raycastDown({0, 10, 0}, 20)) << "until the next step, queries see the last one";
    // Brings the new position into the queries without advancing the simulation.
    f.physics.syncTransforms();
    EXPECT_FALSE(f.physics.raycastDown({0, 10, 0}, 20));
    EXPECT_TRUE(f.physics.raycastDown({5, 10, 0}, 20));
}

TEST(Queries, CapsuleCastStopsAtTheFirstWall) {
    QueryScene s;
    GameObject& wall = s.box("Wall", {-10, 1, 10}, {10, 2, 1});  // near face at z 9.5
    // The wall was added after the scene's own step, so it needs one more before the cast can meet
    // it.
    s.steps(1);
    const auto hit = s.physics.capsuleCast({-10, 1.2f, 0}, {-10, 1.2f, 20}, 0.4f, 1.8f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, wall.ref());
    // The capsule's centre stops one radius short of the face: 9.5 - 0.4 = 9.1.
    EXPECT_NEAR(hit->distance, 9.1f, 0.02f) << "the capsule's front touches the face at 9.5";
    EXPECT_NEAR(hit->normal.z, -1.f, 1e-3f);
    EXPECT_FALSE(s.physics.capsuleCast({-10, 5, 0}, {-10, 5, 20}, 0.4f, 1.8f)) << "over the wall";
}

}  // namespace
