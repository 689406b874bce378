/*
 * Drives a Bullet raycast vehicle from a hook that runs on the physics step. Each step makes sure
 * a vehicle exists for the current body, measures speed from the distance moved, places the wheel
 * objects, then updates the gearbox and turns the command into forces and steering before calling
 * the vehicle's beforeStep(). The wheel list and gearbox are set up once and outlive the vehicle,
 * which is built again when the body's serial changes. One index means the same wheel in m_wheels,
 * in the force arrays and in Bullet's own list.
 */
#include "platform/vehicle/vehicle_controller.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/bullet_bridge.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/vehicle/detail/drive_vehicle.hpp"

namespace rw {

namespace {
constexpr float kGravity = 9.81f;
// Both pedals must be below this for the coasting drag to act; the gearbox has its own, higher
// threshold.
constexpr float kPedalDown = 0.05f;
// A wheel's spring may push with up to this many times the whole vehicle's weight: enough for a hard
// landing, not enough to launch it.
constexpr float kSpringLimit = 2;
// Held on the brakes below this speed, a vehicle stands still rather than creeping.
constexpr float kHoldBelowKmh = 1;

btVector3 bt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
}  // namespace

void VehicleController::describe(TypeBuilder<VehicleController>& t) {
    t.field("wheelNames", &VehicleController::wheelNames);
    t.field("wheelObjects", &VehicleController::wheelObjects);
    t.field("frontWheelCount", &VehicleController::frontWheelCount);
    // The labels stand in the order of the DriveWheels enumerators; keep the two lists in step.
    t.enumField("drive", &VehicleController::drive, {"Rear", "Front", "All"});
    t.field("wheelRadius", &VehicleController::wheelRadius);
    t.field("suspensionRestLength", &VehicleController::suspensionRestLength);
    t.field("suspensionTravel", &VehicleController::suspensionTravel);
    t.field("suspensionStiffness", &VehicleController::suspensionStiffness);
    t.field("suspensionCompressionDamping", &VehicleController::suspensionCompressionDamping);
    t.field("suspensionReboundDamping", &VehicleController::suspensionReboundDamping);
    t.field("tyreGrip", &VehicleController::tyreGrip);
    t.field("rollInfluence", &VehicleController::rollInfluence);
    t.field("enginePull", &VehicleController::enginePull);
    t.field("brakeForce", &VehicleController::brakeForce);
    t.field("handbrakeForce", &VehicleController::handbrakeForce);
    t.field("coastingDrag", &VehicleController::coastingDrag);
    t.field("engineOnAtStart", &VehicleController::engineOnAtStart);
    t.field("gearTopSpeeds", &VehicleController::gearTopSpeeds);
    t.field("reverseTopSpeed", &VehicleController::reverseTopSpeed);
    t.field("shiftSeconds", &VehicleController::shiftSeconds);
    t.field("automaticGearbox", &VehicleController::automaticGearbox);
    t.field("maxSteerAngle", &VehicleController::maxSteerAngle);
    t.field("highSpeedSteerAngle", &VehicleController::highSpeedSteerAngle);
    t.field("steerLimitSpeed", &VehicleController::steerLimitSpeed);
    t.field("steerRate", &VehicleController::steerRate);
    t.method("gearUp", &VehicleController::gearUp);
    t.method("gearDown", &VehicleController::gearDown);
    t.method("startEngine", &VehicleController::startEngine);
    t.method("stopEngine", &VehicleController::stopEngine);
    t.method("toggleEngine", &VehicleController::toggleEngine);
    // Either wheel list is enough, because findWheels() uses the names when no objects are given.
    t.check([](const VehicleController& v, ContractReport& r) {
        if (!v.gameObject().getComponent<Rigidbody>())
            r.breach("VehicleController on '" + v.gameObject().name() + "' needs a Rigidbody on the same object");
        if (v.wheelNames.empty() && v.wheelObjects.empty())
            r.breach("VehicleController on '" + v.gameObject().name() + "' has no wheels");
    });
}

// Defined here because the header only forward-declares DriveVehicle, and the unique_ptr needs the
// complete type to delete it.
VehicleController::VehicleController() = default;
VehicleController::~VehicleController() = default;

// The hook captures this and is registered under the component's id, so it must be removed under
// the same id before the component goes.
void VehicleController::awake() {
    // The vehicle runs on the physics step whether or not the component is enabled: disabled, it still has
    // to stand on its wheels and hold its brakes.
    if (PhysicsWorld* w = PhysicsWorld::of(engine())) bullet::setStepHook(*w, id(), [this](float dt) { step(dt); });
}

void VehicleController::onDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::of(engine())) {
        // The hook goes first, so no later step can build again what drop() releases.
        bullet::removeStepHook(*w, id());
        drop();
    }
}

// Collects the wheels with their places relative to the vehicle. It is all or nothing: one missing
// object empties the list and returns false, and ensureVehicle() then tries again at the next
// step, with the errors logged only until m_reported is set.
bool VehicleController::findWheels() {
    m_wheels.clear();
    GameObject& self = gameObject();
    std::vector<GameObject*> objects;
    if (!wheelObjects.empty()) {
        for (ObjectRef ref : wheelObjects) objects.push_back(world().get(ref));
    } else {
        for (const std::string& name : wheelNames) {
            GameObject* w = self.findChild(name);
            if (!w && !m_reported) log::error("VehicleController on '{}': no wheel '{}' below it", self.name(), name);
            // A wheel that was not found goes in as null, so every bad name is logged before the
            // loop below gives up.
            objects.push_back(w);
        }
    }
    if (objects.empty() && !m_reported) log::error("VehicleController on '{}': it has no wheels", self.name());
    const Mat4 toSelf = glm::inverse(self.worldMatrix());
    const Quat selfRot = self.rotation();
    const int count = int(objects.size());
    for (int i = 0; i < count; ++i) {
        GameObject* o = objects[size_t(i)];
        if (!o) {
            m_wheels.clear();
            return false;
        }
        Wheel w;
        w.object = o->ref();
        // Place and rotation are stored relative to the vehicle, so they hold wherever it later
        // moves.
        w.rest = Vec3(toSelf * Vec4(o->position(), 1));
        w.baseRotation = glm::inverse(selfRot) * o->rotation();
        w.front = i < frontWheelCount;
        // With Rear the inner comparison is false, so a wheel is driven when it is not a front
        // one; with Front it is true, so the front ones are driven.
        w.driven = drive == DriveWheels::All || (drive == DriveWheels::Front) == w.front;
        m_wheels.push_back(w);
    }
    return !m_wheels.empty();
}

// Detaches while the vehicle is still alive, then frees it. m_wheels stays, since reading it again
// would take places the suspension has already moved for the resting ones.
void VehicleController::drop() {
    if (!m_vehicle) return;
    if (PhysicsWorld* w = engine().system<PhysicsWorld>()) bullet::detach(*w, *m_vehicle);
    m_vehicle.reset();
    m_bodySerial = 0;
}

// Returns true only when m_vehicle belongs to the Rigidbody's current body, building it if needed.
// step() relies on this: after true there is a vehicle, a Rigidbody and at least one wheel.
bool VehicleController::ensureVehicle() {
    PhysicsWorld* w = engine().system<PhysicsWorld>();
    auto* rb = gameObject().getComponent<Rigidbody>();
    if (!w || !rb) {
        if (!rb && !m_reported) log::error("VehicleController on '{}': needs a Rigidbody on the same object", gameObject().name());
        m_reported = true;
        return false;
    }
    const bullet::BodyHandle body = bullet::body(*w, *rb);
    if (!body) {
        drop();
        return false;
    }
    if (m_vehicle && m_bodySerial == body.serial) return true;
    drop();  // a new body: the old vehicle belonged to one that is gone
    // The wheels' resting places are read once, from the model, before the suspension ever moves them.
    if (m_wheels.empty()) {
        if (!findWheels()) {
            m_reported = true;
            return false;
        }
        // Configured along with the wheels, not with each new vehicle, so the gear survives a
        // change of body.
        m_gearbox.configure(gearTopSpeeds, reverseTopSpeed, shiftSeconds, automaticGearbox);
    }

    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = suspensionStiffness;
    tuning.m_suspensionCompression = suspensionCompressionDamping;
    tuning.m_suspensionDamping = suspensionReboundDamping;
    // Bullet takes the travel in centimetres: 0.25 m becomes 25.
    tuning.m_maxSuspensionTravelCm = suspensionTravel * 100;
    tuning.m_frictionSlip = tyreGrip;
    // The limit holds for each wheel: 1000 kg gives 1000 * 9.81 * 2 = 19620 N. The floor of 1 kg
    // keeps it above zero.
    tuning.m_maxSuspensionForce = std::max(1.f, rb->mass) * kGravity * kSpringLimit;
    RayQuery ground;
    // The wheel rays must not take the vehicle itself for ground.
    ground.ignore = gameObject().ref();
    m_vehicle = std::make_unique<detail::DriveVehicle>(tuning, body.body, *w, ground);
    // The axis indices for right, up and forward: x, y and z.
    m_vehicle->setCoordinateSystem(0, 1, 2);
    const btTransform toBody = body.centerOfMass.inverse();
    for (const Wheel& wheel : m_wheels) {
        // Bullet measures from the centre of mass, while the resting place is in the object's
        // frame. The spring starts its rest length above the wheel: a wheel at height 0.5 with
        // 0.35 of spring hangs from 0.85.
        const btVector3 connection = toBody * bt(wheel.rest + Vec3(0, suspensionRestLength, 0));
        btWheelInfo& info = m_vehicle->addWheel(connection, btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                                suspensionRestLength, wheelRadius, tuning, wheel.front);
        info.m_rollInfluence = rollInfluence;
    }
    m_vehicle->engineForce.assign(m_wheels.size(), 0);
    m_vehicle->brakeForce.assign(m_wheels.size(), 0);
    bullet::attach(*w, *rb, *m_vehicle);
    m_bodySerial = body.serial;
    return true;
}

void VehicleController::step(float seconds) {
    if (!ensureVehicle()) {
        // Forgetting the position makes the first step after a gap read zero speed instead of a
        // jump.
        m_havePosition = false;
        return;
    }
    // The velocity from the way the object moved over the last step: Bullet's own, read between steps,
    // still holds the springs' push for the next one (a heavy vehicle at rest would read 0.35 km/h).
    const Vec3 position = gameObject().position();
    // Moving 0.2 m in 0.02 s gives 10 m/s, shown as 36 km/h after the factor 3.6 below.
    const Vec3 v = m_havePosition && seconds > 0 ? (position - m_lastPosition) / seconds : Vec3(0);
    m_lastPosition = position;
    m_havePosition = true;
    m_speedKmh = glm::length(v) * 3.6f;
    m_forwardKmh = glm::dot(v, gameObject().forward()) * 3.6f;
    // Copied at every step so a changed grip applies at once, unlike the suspension values, which
    // are fixed when the vehicle is built.
    m_vehicle->grip = tyreGrip;
    // As the last step left them (the body itself moves after this step); a resting vehicle's stay as they are.
    if (!m_vehicle->resting()) placeWheels();
    if (isActiveAndEnabled()) {
        DriveCommand c = m_command;
        // The finite test has to come before the clamp, because std::clamp lets NaN through. An
        // infinite value also becomes 0, not the limit.
        c.throttle = std::clamp(std::isfinite(c.throttle) ? c.throttle : 0.f, 0.f, 1.f);
        c.brake = std::clamp(std::isfinite(c.brake) ? c.brake : 0.f, 0.f, 1.f);
        c.steer = std::clamp(std::isfinite(c.steer) ? c.steer : 0.f, -1.f, 1.f);
        c.handbrake = std::clamp(std::isfinite(c.handbrake) ? c.handbrake : 0.f, 0.f, 1.f);
        // The gearbox goes first, so the pull and the pedal roles in applyDrive() follow the gear
        // chosen in this step.
        m_gearbox.update(seconds, m_forwardKmh, c.throttle, c.brake);
        applyDrive(seconds, c);
        updateRevs(c.throttle);
    } else {
        updateRevs(0);
        // Parked: no pull, full brakes, the wheels as they were.
        std::fill(m_vehicle->engineForce.begin(), m_vehicle->engineForce.end(), 0.f);
        // An even share per wheel: 24000 N over four wheels is 6000 N each.
        std::fill(m_vehicle->brakeForce.begin(), m_vehicle->brakeForce.end(), brakeForce / float(m_wheels.size()));
        m_vehicle->hold = std::fabs(m_speedKmh) < kHoldBelowKmh;
    }
    m_vehicle->beforeStep();
}

void VehicleController::updateRevs(float throttle) {
    if (!engineRunning()) {
        m_revs = 0;
        return;
    }
    const int g = m_gearbox.gear();
    // Neutral has a top speed of 0; the test below then skips the division and leaves the revs to
    // the throttle. At 30 km/h in a gear that tops out at 45 the share is about 0.67.
    const float top = g == Gearbox::kReverse ? reverseTopSpeed : m_gearbox.topSpeed(g);
    const float share = top > 0 ? std::fabs(m_forwardKmh) / top : 0.f;
    // In neutral, or with the wheels held, a pressed throttle still revs the engine a little.
    m_revs = std::clamp(std::max(share, 0.3f * throttle), 0.f, 1.f);
}

void VehicleController::applyDrive(float seconds, const DriveCommand& c) {
    // With the automatic box the pedals swap roles in reverse: the brake pedal drives backwards and the
    // throttle brakes, as the HUD's two pedals are all a player has.
    const bool swapped = m_gearbox.automatic() && m_gearbox.gear() == Gearbox::kReverse;
    const float drivePedal = swapped ? c.brake : c.throttle;
    const float brakePedal = swapped ? c.throttle : c.brake;
    // The gearbox's pull carries the sign, so reverse needs no case of its own here, and it is 0
    // during a shift. Half throttle at 10 km/h in first gear gives 12000 * 0.5 * 1 = 6000 N, or
    // 3000 N on each of two driven wheels.
    const float pull = engineRunning() ? enginePull * drivePedal * m_gearbox.pull(m_forwardKmh) : 0.f;

    const float n = float(m_wheels.size());
    int driven = 0, rear = 0;
    for (const Wheel& w : m_wheels) {
        driven += w.driven ? 1 : 0;
        rear += w.front ? 0 : 1;
    }
    const auto* rb = gameObject().getComponent<Rigidbody>();
    // With a drag of 0.03, 1000 kg on four wheels is braked by about 74 N per wheel.
    const float coasting = drivePedal < kPedalDown && brakePedal < kPedalDown
                               ? coastingDrag * std::max(0.f, rb->mass) * kGravity / n
                               : 0.f;
    for (size_t i = 0; i < m_wheels.size(); ++i) {
        const Wheel& w = m_wheels[i];
        m_vehicle->engineForce[i] = w.driven && driven > 0 ? pull / float(driven) : 0.f;
        float brake = brakeForce * brakePedal / n + coasting;
        // The handbrake adds to the foot brake and is shared among the rear wheels only: 14000 N
        // over two is 7000 N each.
        if (!w.front && rear > 0) brake += handbrakeForce * c.handbrake / float(rear);
        m_vehicle->brakeForce[i] = brake;
    }
    // Uses the pedal that brakes after the swap, so in automatic reverse it is the throttle that
    // holds the vehicle.
    m_vehicle->hold = std::fabs(m_speedKmh) < kHoldBelowKmh && (brakePedal > 0.5f || c.handbrake > 0.5f);

    const float speedShare = steerLimitSpeed > 0 ? std::clamp(m_speedKmh / steerLimitSpeed, 0.f, 1.f) : 1.f;
    // At half the limit speed, angles of 35 and 10 degrees give a lock of 22.5. A limit speed of 0
    // means the narrow lock applies from standstill.
    const float lock = maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * speedShare;
    const float target = c.steer * lock;
    // Based on the full lock, not the narrowed one, so the wheels turn equally fast at any speed:
    // 35 * 2.5 * 0.02 s is 1.75 degrees a step.
    const float turn = maxSteerAngle * steerRate * seconds;
    m_steerDegrees += std::clamp(target - m_steerDegrees, -turn, turn);
    for (size_t i = 0; i < m_wheels.size(); ++i)
        if (m_wheels[i].front) m_vehicle->setSteeringValue(btScalar(glm::radians(m_steerDegrees)), int(i));
}

// Counts the contacts found by the latest wheel rays; without a vehicle there are none.
int VehicleController::wheelsOnGround() const {
    if (!m_vehicle) return 0;
    int n = 0;
    for (int i = 0; i < m_vehicle->getNumWheels(); ++i) n += m_vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact;
    return n;
}

bool VehicleController::resting() const { return m_vehicle && m_vehicle->resting(); }

void VehicleController::placeWheels() {
    GameObject& self = gameObject();
    const Mat4 frame = self.worldMatrix();
    const Quat rot = self.rotation();
    for (size_t i = 0; i < m_wheels.size(); ++i) {
        GameObject* w = world().get(m_wheels[i].object);
        // A wheel object that no longer exists is skipped; its simulated wheel goes on carrying
        // the vehicle.
        if (!w) continue;
        const btWheelInfo& info = m_vehicle->getWheelInfo(int(i));
        // A spring of 0.35 pressed to 0.25 lifts the wheel 0.10 above its place in the model.
        // Starting from the resting place each time keeps errors from adding up.
        const float lift = suspensionRestLength - float(info.m_raycastInfo.m_suspensionLength);
        const Vec3 local = m_wheels[i].rest + Vec3(0, lift, 0);
        const Quat steer = glm::angleAxis(float(info.m_steering), Vec3(0, 1, 0));
        const Quat spin = glm::angleAxis(float(info.m_rotation), Vec3(1, 0, 0));
        // Applied right to left: the model's own rotation, the rolling about the axle, then the
        // steering. Steering last turns the axle along with the wheel.
        const Quat turn = steer * spin * m_wheels[i].baseRotation;
        if (w->parent() == &self) {  // the usual case: placed in the vehicle's own frame, no inverse to take
            w->setLocalPosition(local);
            w->setLocalRotation(turn);
        } else {
            w->setPosition(Vec3(frame * Vec4(local, 1)));
            w->setRotation(rot * turn);
        }
    }
}

}  // namespace rw
