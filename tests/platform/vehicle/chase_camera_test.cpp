/*
 * Checks where the chase camera stands and looks after physics steps: behind its target, easing
 * after a turn, jumping to a new target, drawing in front of walls and cycling through its views.
 * The scene holds two bodies and one camera, and the tests change the target or a setting, step
 * the physics and then read the camera object's position. The camera moves only as steps run, so
 * each change needs at least one step before it is checked.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"
#include "platform/vehicle/chase_camera.hpp"

using namespace rw;
using namespace rw::test;

namespace {

// The members initialise in order, so both bodies exist before the camera and before the
// constructor body sets the target.
struct CameraScene : PhysicsFixture {
    GameObject& truck = bodyBox("Model_Trucks_Flatbed 3", {0, 0.5f, 0}, {2, 1, 5}, 1, true);
    GameObject& car = bodyBox("Model_Cars_SUV 1", {40, 0.5f, 0}, {2, 1, 4}, 1, true);
    GameObject& cameraObject = world().create("FollowCamera");
    ChaseCamera* cam = cameraObject.addComponent<ChaseCamera>();
    CameraScene() {
        ground();
        cam->setTarget(&truck);
        // The first step puts the camera straight into place, which lets tests measure from its
        // final position.
        steps(1);
    }
    Vec3 lookDirection() const { return cameraObject.forward(); }
};

TEST(ChaseCamera, SitsBehindAndAboveLookingAtTheTarget) {
    CameraScene s;
    // The truck's origin is at y 0.5, so the camera stands 3 above and 8 behind it; the point it
    // looks at is 1.5 above that origin.
    EXPECT_NEAR(glm::distance(s.cameraObject.position(), Vec3(0, 3.5f, -8)), 0.f, 1e-3f);
    const Vec3 toLook = glm::normalize(Vec3(0, 2, 0) - s.cameraObject.position());
    EXPECT_NEAR(glm::dot(s.lookDirection(), toLook), 1.f, 1e-4f) << "its forward axis points at the target";
}

TEST(ChaseCamera, EasesAfterATurningTarget) {
    CameraScene s;
    s.truck.setEulerAngles({0, 90, 0});  // now facing +x: the camera belongs at -x
    s.steps(1);
    // After one step the camera must still be near its old place at z -8.
    EXPECT_LT(s.cameraObject.position().z, -5.f) << "it swings round over time, not at once";
    s.steps(120);
    EXPECT_NEAR(glm::distance(s.cameraObject.position(), Vec3(-8, 3.5f, 0)), 0.f, 0.05f);
}

TEST(ChaseCamera, SwitchesTargetAtOnceByNameOrObject) {
    CameraScene s;
    EXPECT_TRUE(s.cam->setTargetByName("Model_Cars_SUV 1"));
    // One step must cover the whole 40 units: a new target is jumped to, unlike a turn, which is
    // eased.
    s.steps(1);
    EXPECT_NEAR(glm::distance(s.cameraObject.position(), Vec3(40, 3.5f, -8)), 0.f, 1e-3f);
    EXPECT_FALSE(s.cam->setTargetByName("no such car"));
    EXPECT_EQ(s.cam->targetObject(), &s.car) << "an unknown name leaves the target as it was";
    // Deactivating only hides the car from the search by name. The target goes null after the
    // object is destroyed.
    s.car.setActive(false);
    EXPECT_FALSE(s.cam->setTargetByName("Model_Cars_SUV 1")) << "names find active objects only";
    s.world().destroy(s.car);
    s.steps(2);
    EXPECT_EQ(s.cam->targetObject(), nullptr);
    EXPECT_NEAR(s.cameraObject.position().x, 40.f, 1e-3f) << "a lost target leaves the camera where it was";
}

TEST(ChaseCamera, DrawsInWhenAWallStandsBehindTheTarget) {
    CameraScene s;
    s.box("Wall", {0, 2, -5}, {10, 6, 0.5f});  // between the truck and the camera's place
    s.steps(2);
    const float z = s.cameraObject.position().z;
    EXPECT_GT(z, -4.75f) << "in front of the wall";
    // The lower bound on the distance: drawing in must not put the camera at the truck's centre.
    EXPECT_LT(z, -0.5f);
    s.cam->avoidObstacles = false;
    s.steps(1);
    // With avoidance off a single step restores the full distance, although the wall is still
    // there.
    EXPECT_NEAR(s.cameraObject.position().z, -8.f, 1e-3f);
}

TEST(ChaseCamera, CyclesItsViews) {
    CameraScene s;
    const float close = glm::distance(s.cameraObject.position(), s.truck.position());
    s.cam->cycleView();
    s.steps(1);
    const float far = glm::distance(s.cameraObject.position(), s.truck.position());
    EXPECT_GT(far, close * 1.5f);
    s.cam->cycleView();
    s.steps(1);
    EXPECT_GT(s.cameraObject.position().y, 10.f) << "the high view";
    // The third change wraps round to view 0, which must give the first distance again.
    s.cam->cycleView();
    s.steps(1);
    EXPECT_EQ(s.cam->view, 0);
    EXPECT_NEAR(glm::distance(s.cameraObject.position(), s.truck.position()), close, 1e-3f);
}

}  // namespace
