/*
 * Places its object behind a target once a frame, after the other updates. lateUpdate() eases a
 * yaw towards the target's heading, derives the wanted place from it, eases the stored place
 * towards that and finally shortens the line of sight at obstacles. Changing the target or cycling
 * the view sets m_snap, which makes the next update skip both easings.
 */
#include "platform/vehicle/chase_camera.hpp"

#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace rw {

namespace {
// Each view as multiples of the close view's distance and height.
constexpr float kViewDistance[ChaseCamera::kViewCount] = {1, 1.8f, 0.5f};
// With the default distance of 8 and height of 3, view 2 sits 4 behind and 12 above.
constexpr float kViewHeight[ChaseCamera::kViewCount] = {1, 1.6f, 4};
// Never closer to the look point than this, however close the obstacle.
constexpr float kNearest = 0.5f;

// The share of a gap to close in this time: sharpness 6 over 1/60 s gives about 0.095. Being
// exponential, two short frames close as much as one of their combined length.
float easeShare(float sharpness, float seconds) { return 1 - std::exp(-std::max(0.f, sharpness) * seconds); }

// Brings an angle to within half a turn of zero, so 350 degrees becomes -10 and the camera swings
// the short way round.
float wrapAngle(float radians) {
    return std::remainder(radians, glm::two_pi<float>());
}
}  // namespace

void ChaseCamera::describe(TypeBuilder<ChaseCamera>& t) {
    t.field("target", &ChaseCamera::target);
    t.field("distance", &ChaseCamera::distance);
    t.field("height", &ChaseCamera::height);
    t.field("lookHeight", &ChaseCamera::lookHeight);
    t.field("followSharpness", &ChaseCamera::followSharpness);
    t.field("turnSharpness", &ChaseCamera::turnSharpness);
    t.field("avoidObstacles", &ChaseCamera::avoidObstacles);
    t.field("obstacleMargin", &ChaseCamera::obstacleMargin);
    t.field("view", &ChaseCamera::view);
    t.method("cycleView", &ChaseCamera::cycleView);
}

void ChaseCamera::setTarget(GameObject* object) {
    target = object ? object->ref() : ObjectRef{};
    m_snap = true;
}

bool ChaseCamera::setTargetByName(const std::string& name) {
    GameObject* o = world().find(name);
    if (!o) return false;
    setTarget(o);
    return true;
}

GameObject* ChaseCamera::targetObject() const { return world().get(target); }

void ChaseCamera::cycleView() {
    view = (view + 1) % kViewCount;
    m_snap = true;
}

void ChaseCamera::lateUpdate() {
    GameObject* t = targetObject();
    if (!t) return;
    GameObject& self = gameObject();
    const float dt = engine().time().deltaTime;
    const Vec3 up(0, 1, 0);
    // The second modulo brings negative values into range: view -1 becomes 2.
    const int v = ((view % kViewCount) + kViewCount) % kViewCount;

    Vec3 ahead = t->forward();
    ahead.y = 0;
    // A target pointing straight up or down has no heading, so the last yaw is kept.
    const float aheadYaw = glm::length(ahead) > 1e-4f ? std::atan2(ahead.x, ahead.z) : m_yaw;
    m_yaw = m_snap ? aheadYaw : wrapAngle(m_yaw + wrapAngle(aheadYaw - m_yaw) * easeShare(turnSharpness, dt));
    const Vec3 back(-std::sin(m_yaw), 0, -std::cos(m_yaw));

    const Vec3 look = t->position() + up * lookHeight;
    const Vec3 wanted = t->position() + back * (distance * kViewDistance[v]) + up * (height * kViewHeight[v]);
    // The obstacle correction goes into a separate variable, so the easing never starts from a
    // drawn-in place.
    m_place = m_snap ? wanted : m_place + (wanted - m_place) * easeShare(followSharpness, dt);
    m_snap = false;

    Vec3 placed = m_place;
    const Vec3 toCamera = m_place - look;
    const float reach = glm::length(toCamera);
    PhysicsWorld* physics = engine().system<PhysicsWorld>();
    if (avoidObstacles && physics && reach > kNearest) {
        RayQuery query;
        query.ignore = target;
        // An obstacle 4 from the look point with a margin of 0.3 puts the camera at 3.7.
        if (const auto hit = physics->raycast(look, toCamera, reach, query))
            placed = look + toCamera / reach * std::max(kNearest, hit->distance - obstacleMargin);
    }
    self.setPosition(placed);
    const Vec3 sight = look - placed;
    // quatLookAt aims the negative z axis; the negated direction turns the object's forward,
    // positive z, to the target. A near-zero sight line cannot be normalized, so the rotation then
    // stays.
    if (glm::length(sight) > 1e-4f) self.setRotation(glm::quatLookAt(-glm::normalize(sight), up));
}

}  // namespace rw
