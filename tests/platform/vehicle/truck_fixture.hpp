/*
 * Builds a four-wheeled truck from a rigid body, two box colliders, four empty wheel objects and a
 * vehicle controller, and drives it by stepping the physics under a command. A test lays its
 * ground, calls makeTruck, and only then uses drive or upright, which rely on the pointers set
 * there.
 */
#pragma once
// A drilling-truck-sized vehicle (3 t, 6 m long, four wheels) on a physics fixture.
#include "physics_fixture.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace rw::test {

struct TruckFixture : PhysicsFixture {
    GameObject* truck = nullptr;
    VehicleController* vc = nullptr;

    /// Wheel centres sit at the truck's origin; it is dropped a little above its resting height.
    GameObject& makeTruck(Vec3 at, float yawDegrees = 0) {
        GameObject& t = world().create("Model_Trucks_Flatbed");
        t.setTag("Hadler");
        t.setPosition(at + Vec3(0, 0.6f, 0));
        t.setEulerAngles({0, yawDegrees, 0});
        auto* rb = t.addComponent<Rigidbody>();
        rb->mass = 3000;
        rb->drag = 0.05f;
        rb->angularDrag = 0.5f;
        // The centre of mass is kept well below the chassis box, whose centre is at 0.7, which
        // helps the truck stay upright in turns.
        rb->centerOfMass = {0, 0.1f, 0};
        GameObject& chassis = world().create("chassis", &t);
        chassis.setLocalPosition({0, 0.7f, 0});
        chassis.addComponent<BoxCollider>()->size = {2.2f, 0.8f, 6};
        GameObject& cab = world().create("cab", &t);
        // The cab spans heights 1.1 to 2.5 and so rests exactly on the chassis box, which ends at
        // 1.1.
        cab.setLocalPosition({0, 1.8f, 2.1f});
        cab.addComponent<BoxCollider>()->size = {2.2f, 1.4f, 1.6f};
        const char* names[] = {"FL", "FR", "RL", "RR"};
        // Same order as the names; x is the side and +z the front.
        const Vec3 places[] = {{-1, 0, 2}, {1, 0, 2}, {-1, 0, -2}, {1, 0, -2}};
        for (int i = 0; i < 4; ++i) world().create(names[i], &t).setLocalPosition(places[i]);
        auto* v = t.addComponent<VehicleController>();
        v->wheelNames = {"FL", "FR", "RL", "RR"};
        truck = &t;
        vc = v;
        return t;
    }

    // The command stays in force for all the steps and after them, until another one is set.
    void drive(const DriveCommand& c, int stepCount) {
        vc->setCommand(c);
        steps(stepCount);
    }
    // The cosine of the tilt from vertical: 1 is level, 0.95 about 18 degrees.
    float upright() const { return truck->up().y; }
};

}  // namespace rw::test
