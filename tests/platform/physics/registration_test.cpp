/*
 * Builds a small world purely from registered type and field names, then simulates it to show that
 * the values took effect. The add() helper looks up the type in the registry, attaches the
 * component and sets each field through its description. The test fills everything inside one
 * batch, closes it, runs the steps and checks resting height, trigger offset and ground contact.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/physics/shape_desc.hpp"

using namespace rw;
using namespace rw::test;

namespace {

// Builds objects the way the scene loader does: components by type name, fields by name.
Component& add(GameObject& o, const TypeRegistry& types, const char* type,
               std::vector<std::pair<const char*, FieldValue>> fields) {
    const TypeInfo* info = types.find(type);
    EXPECT_NE(info, nullptr) << type;
    Component* c = o.addComponent(*info);
    for (const auto& [name, value] : fields) {
        const FieldDesc* f = info->field(name);
        EXPECT_NE(f, nullptr) << type << "." << name;
        // An unknown field fails the test but is skipped, so the remaining fields are still set.
        if (f) f->set(*c, value);
    }
    return *c;
}

TEST(Registration, SceneFilesCanBuildAWorldFromNamesAndFields) {
    PhysicsFixture f;
    TypeRegistry types;
    registerPhysicsComponents(types);
    World& w = f.world();
    // Kept open until all components have their fields, so none goes live half configured.
    w.beginBatch();
    GameObject& ground = w.create("Ground");
    add(ground, types, "TerrainCollider",
        {{"columns", 2}, {"rows", 2}, {"size", Vec3(100, 1, 100)}, {"heights", std::vector<float>{0, 0, 0, 0}}});
    // The terrain grows from its corner, so this centres the 100 by 100 flat patch on the origin.
    ground.setPosition({-50, 0, -50});
    GameObject& zone = w.create("Collider1");
    add(zone, types, "BoxCollider", {{"size", Vec3(4, 2, 4)}, {"isTrigger", true}, {"center", Vec3(0, 1, 0)}});
    GameObject& pipe = w.create("pipe");
    pipe.setPosition({0, 3, 0});
    add(pipe, types, "Rigidbody", {{"mass", 30.f}, {"drag", 0.1f}, {"isKinematic", false}});
    // The enum is passed as an int because fields are set through FieldValue.
    add(pipe, types, "CylinderCollider", {{"radius", 0.3f}, {"height", 3.f}, {"direction", int(Axis::X)}});
    GameObject& man = w.create("CapsuleMan");
    man.setPosition({10, 1, 0});
    add(man, types, "CharacterController", {{"walkSpeed", 2.f}});
    for (const char* name : {"SphereCollider", "CapsuleCollider", "MeshCollider"}) EXPECT_NE(types.find(name), nullptr);
    w.endBatch();
    // 60 steps of 0.03 make 1.8 s, enough for the pipe to fall 2.7 m through the trigger and
    // settle.
    f.steps(60);
    EXPECT_NEAR(pipe.position().y, 0.3f, 0.02f) << "a pipe lying along x rests on the terrain";
    // The ray at z 1.5 passes beside the pipe, whose radius is 0.3. The query takes all layers and
    // includes triggers; the zone's centre offset of 1 plus half its height of 2 puts the top at y
    // 2.
    const auto hit = f.physics.raycastDown({0, 5, 1.5f}, 10, {~0u, true});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, zone.ref());
    EXPECT_NEAR(hit->point.y, 2.f, 1e-3f) << "the trigger sits on its centre offset";
    EXPECT_TRUE(man.getComponent<CharacterController>()->grounded());
}

}  // namespace
