#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/vehicle/drive_command.hpp"
#include "platform/vehicle/gearbox.hpp"

namespace rw {

namespace detail {
class DriveVehicle;
}

enum class DriveWheels { Rear, Front, All };

/// A drivable vehicle on the Rigidbody of its own object: wheels on sprung rays, an engine pulling through
/// a gearbox, brakes, a handbrake on the rear wheels, and steering whose lock narrows with speed. It runs on
/// every physics step. Disabled, it stops taking commands and holds itself with the brakes; it still stands
/// on its wheels. Frozen (its Rigidbody kinematic), it stays where it is put.
///
/// Wheels are child objects, front wheels first, named in `wheelNames` (paths below this object) or given in
/// `wheelObjects`; each is put where its suspension holds it, turned by the steering and rolling, at every
/// step. The wheels' places in the model are the springs fully out: under its weight the body sits a little
/// lower. The wheel list, suspension and gearbox are read at the first step; the rest applies at once. Components of the game that sit on the same
/// object hear the vehicle's contacts and read the state below (speed, gear, the command).
class VehicleController : public Component {
    RW_COMPONENT(VehicleController)
public:
    static void describe(TypeBuilder<VehicleController>& t);
    VehicleController();
    ~VehicleController() override;

    // Wheels and suspension
    std::vector<std::string> wheelNames;
    std::vector<ObjectRef> wheelObjects;  ///< used instead of the names when set
    int frontWheelCount = 2;              ///< the first wheels of the list steer
    DriveWheels drive = DriveWheels::Rear;
    float wheelRadius = 0.5f;
    float suspensionRestLength = 0.35f;   ///< from the wheel's place in the model up to where the spring starts
    float suspensionTravel = 0.25f;
    float suspensionStiffness = 30;       ///< per kilogram carried: 30 bounces a laden heavy vehicle at about 1.7 Hz
    float suspensionCompressionDamping = 3;
    float suspensionReboundDamping = 4.5f;
    float tyreGrip = 1.0f;                ///< sideways and braking grip as a share of the load on the tyre
    float rollInfluence = 0.05f;          ///< 0: cornering never tips the body; 1: as a real tall vehicle
    // Engine and brakes
    float enginePull = 12000;    ///< newtons at full throttle in first gear
    float brakeForce = 24000;    ///< newtons at full brake, all wheels together
    float handbrakeForce = 14000;
    float coastingDrag = 0.03f;  ///< share of the weight that slows the vehicle when no pedal is pressed
    bool engineOnAtStart = true;
    // Gearbox
    std::vector<float> gearTopSpeeds{25, 45, 65, 85};  ///< km/h
    float reverseTopSpeed = 15;
    float shiftSeconds = 0.25f;
    bool automaticGearbox = true;
    // Steering
    float maxSteerAngle = 35;        ///< degrees, at a standstill
    float highSpeedSteerAngle = 10;  ///< degrees, from steerLimitSpeed up
    float steerLimitSpeed = 70;      ///< km/h
    float steerRate = 2.5f;          ///< full locks per second the wheel turns

    /// What the driver asks, taken at every physics step until replaced.
    void setCommand(const DriveCommand& command) { m_command = command; }
    const DriveCommand& command() const { return m_command; }

    void startEngine() { m_engineRunning = true; }
    void stopEngine() { m_engineRunning = false; }
    /// Stops a running engine, starts a stopped one.
    void toggleEngine() { m_engineRunning = !engineRunning(); }
    bool engineRunning() const { return m_engineRunning.value_or(engineOnAtStart); }

    /// The gearbox steps. With the automatic box they are hints it may overrule at the next step.
    void gearUp() { m_gearbox.shiftUp(); }
    void gearDown() { m_gearbox.shiftDown(); }
    /// -1 reverse, 0 neutral, 1 and up the forward gears.
    int gear() const { return m_gearbox.gear(); }
    bool shifting() const { return m_gearbox.shifting(); }
    float gearTopSpeed(int gear) const { return m_gearbox.topSpeed(gear); }

    /// Speed over the ground as the speed text shows it: the length of the velocity over the last step,
    /// in km/h.
    float speedKmh() const { return m_speedKmh; }
    /// Along the vehicle's forward axis, negative when it rolls backwards.
    float forwardSpeedKmh() const { return m_forwardKmh; }
    /// How hard the engine turns, 0 at idle to 1 at the top of the current gear: the share of the gear's top
    /// speed, so it drops at each upshift; with the throttle down it never sits quite at idle. 0 with the engine off.
    float revs() const { return m_revs; }
    /// The front wheels' angle now, degrees, positive to the right.
    float steerAngle() const { return m_steerDegrees; }
    int wheelsOnGround() const;
    /// Left standing, it rests: the physics no longer moves it nor works its wheels until it is driven,
    /// steered, moved or run into.
    bool resting() const;

    void awake() override;
    void onDestroy() override;

private:
    struct Wheel {
        ObjectRef object;
        Vec3 rest{0};         ///< in this object's frame
        Quat baseRotation{1, 0, 0, 0};
        bool front = false;
        bool driven = false;
    };
    void step(float seconds);
    bool ensureVehicle();
    bool findWheels();
    void drop();
    void applyDrive(float seconds, const DriveCommand& command);
    void placeWheels();
    void updateRevs(float throttle);

    DriveCommand m_command;
    Gearbox m_gearbox;
    std::optional<bool> m_engineRunning;
    std::vector<Wheel> m_wheels;
    std::unique_ptr<detail::DriveVehicle> m_vehicle;
    uint32_t m_bodySerial = 0;
    Vec3 m_lastPosition{0};  ///< of the object at the last step, for the speed
    bool m_havePosition = false;
    float m_speedKmh = 0;
    float m_forwardKmh = 0;
    float m_steerDegrees = 0;
    float m_revs = 0;
    bool m_reported = false;
};

}  // namespace rw
