#pragma once
// Level 1 on the real play scene, past its mission panel, with helpers to put the drilling truck somewhere, work
// its buttons and read what the drilling did. Contacts come from the real physics: a truck put into a zone
// touches it at the next physics step.
#include <cmath>
#include <string>

#include "../gameplay/play_scene_fixture.hpp"
#include "game/missions/drill.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace missiontest {

/// Each drilling point's holding pose, close-up camera (none at the first point: its close-up is the scene's
/// own) and the rock pile it grows, and the zone taken away by the drilling counted before it, as the drilling
/// mission gives them: literals, so a wrong value in the component cannot pass as its own expectation or put
/// the truck where the component expects it.
struct PointFacts {
    const char* tag;
    rw::Vec3 position;
    rw::Vec3 euler;
    rw::Vec3 camera;
    const char* grown;
    const char* zoneRemoved;
};
inline const PointFacts kFacts[4] = {
    {"1", {657.3f, 195.2f, -117.06f}, {0, 90, 0}, {0, 0, 0}, "drilling1", "point1colider"},
    {"2", {665.28f, 195.2f, -117.03f}, {0, 90, 0}, {685, 196.1f, -108.18f}, "drilling2", "point3colider"},
    {"3", {684, 195.2f, -125.8f}, {0, -90, 0}, {694.6f, 196.1f, -108.18f}, "drilling4", "point4colider"},
    {"4", {676, 195.2f, -125.8f}, {0, -90, 0}, {690.6f, 198.67f, -108.18f}, "drilling3", "point2colider"},
};

class Level1 {
public:
    explicit Level1(int vehicle = 1) : s({1, vehicle, 1}) {
        s.press("okbtn");
        s.seconds(0.6);  // the panel slides away and play starts
    }

    rw::GameObject& truck() { return s.object("Model_Trucks_Flatbed"); }
    drill& drilling() { return *truck().getComponent<drill>(); }
    bool frozen() { return truck().getComponent<rw::Rigidbody>()->kinematic(); }

    /// Puts the truck at a drilling point's pose (or anywhere), as a placement does; it meets the zones there at
    /// the next physics step.
    void putTruck(rw::Vec3 position, rw::Vec3 euler) {
        truck().setLocalPosition(position);
        truck().setLocalEulerAngles(euler);
    }
    void putTruckAt(int point) { putTruck(kFacts[point].position, kFacts[point].euler); }
    /// Game seconds in frames of 1/60 s: each frame holds zero, one or more physics steps of 0.03 s.
    void seconds(double t) { s.seconds(t); }
    /// Enough frames for at least one physics step and the end of the frame.
    void step() { s.frames(3); }

    /// Frames until the drilling count reaches `count` (at most 20 s); the game seconds that took. The frame it
    /// returns after is the one the drilling ended in: nothing after it has run yet.
    double untilDrilled(int count) {
        const double start = s.engine.time().time;
        for (int f = 0; f < 1200 && drilling().i < count; ++f) s.frames(1);
        return s.engine.time().time - start;
    }

    void raiseArm() { s.press("up"); }
    void switchDrill() { s.press("drill"); }

    bool at(rw::Vec3 position, float within = 1e-3f) {
        return glm::distance(truck().localPosition(), position) < within;
    }
    bool exists(const std::string& name) { return s.engine.world().findIncludingInactive(name) != nullptr; }
    bool dustPlaying() { return s.object("pp").getComponent<rw::ParticleSystem>()->isPlaying(); }
    bool siteCameraOn() { return s.object("Camera").getComponent<rw::Camera>()->enabled(); }
    /// Degrees between the object's local rotation and the Euler angles given.
    float turnedOffBy(const std::string& name, rw::Vec3 euler) {
        const float d = std::min(1.f, std::abs(glm::dot(rw::quatFromEulerDegrees(euler), s.object(name).localRotation())));
        return glm::degrees(2 * std::acos(d));
    }

    playtest::PlayScene s;
};

}  // namespace missiontest
