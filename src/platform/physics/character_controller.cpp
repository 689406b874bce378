/*
 * Moves a character by sweeping a capsule through the world instead of letting forces push it.
 * awake() makes sure the object carries a kinematic body and a capsule. Each fixedUpdate() then
 * turns the object, looks for ground with a ray, settles the vertical speed, slides horizontally
 * and finally either follows the ground or moves vertically. m_verticalSpeed carries over from
 * step to step, and the new position is written to the object once, at the end.
 */
#include "platform/physics/character_controller.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"

namespace rw {

namespace {
// Kept between the capsule and what it slides along, so the next sweep does not start touching it.
constexpr float kSkin = 0.02f;
// A corner can need a second and third sweep; after this many, whatever movement is left is
// dropped.
constexpr int kSlides = 3;
}  // namespace

void CharacterController::describe(TypeBuilder<CharacterController>& t) {
    t.field("radius", &CharacterController::radius);
    t.field("height", &CharacterController::height);
    t.field("walkSpeed", &CharacterController::walkSpeed);
    t.field("runSpeed", &CharacterController::runSpeed);
    t.field("turnSpeed", &CharacterController::turnSpeed);
    t.field("jumpSpeed", &CharacterController::jumpSpeed);
    t.field("groundTolerance", &CharacterController::groundTolerance);
}

void CharacterController::awake() {
    // Written as a negated comparison so that a NaN is caught as well.
    if (!(radius > 0) || !(height > 0)) {
        log::error("CharacterController on '{}': radius {} and height {} must be positive; 0.4 and 1.8 are used",
                   gameObject().name(), radius, height);
        radius = 0.4f;
        height = 1.8f;
    }
    auto* body = gameObject().getComponent<Rigidbody>();
    if (!body) body = gameObject().addComponent<Rigidbody>();
    // The object leads and the body follows: the physics does not write a kinematic body's pose
    // back over setPosition().
    body->setKinematic(true);
    // A capsule already there keeps its own size, while the sweeps use this component's radius and
    // height.
    if (!gameObject().getComponent<CapsuleCollider>()) {
        auto* capsule = gameObject().addComponent<CapsuleCollider>();
        capsule->radius = radius;
        capsule->height = height;
    }
}

Vec3 CharacterController::slide(PhysicsWorld& world, Vec3 from, Vec3 delta) const {
    RayQuery query;
    query.ignore = gameObject().ref();
    for (int i = 0; i < kSlides; ++i) {
        const float len = glm::length(delta);
        if (len < 1e-5f) break;
        const auto hit = world.capsuleCast(from, from + delta, radius, height, query);
        if (!hit) return from + delta;
        // Stops short by the skin: a hit at 0.5 m lets the capsule travel 0.48 m, and a hit within
        // 0.02 m none.
        const float travel = std::max(0.f, hit->distance - kSkin);
        from += delta / len * travel;
        const Vec3 rest = delta * (1 - travel / len);
        delta = rest - hit->normal * glm::dot(rest, hit->normal);  // what is left runs along the surface
    }
    return from;
}

void CharacterController::fixedUpdate() {
    PhysicsWorld* world = PhysicsWorld::of(engine());
    if (!world) return;
    GameObject& o = gameObject();
    const float dt = engine().time().deltaTime;
    const Vec3 up(0, 1, 0);

    if (m_command.turn != 0)
        o.setRotation(glm::angleAxis(glm::radians(std::clamp(m_command.turn, -1.f, 1.f) * turnSpeed * dt), up) *
                      o.rotation());

    RayQuery query;
    query.ignore = o.ref();
    const float halfHeight = height * 0.5f;
    Vec3 pos = o.position();
    const auto ground = world->raycastDown(pos, halfHeight + groundTolerance, query);
    // While rising, the ray may still reach the floor; without the speed test the step after
    // take-off would cancel the jump.
    m_grounded = ground.has_value() && m_verticalSpeed <= 0;
    if (m_grounded) {
        m_verticalSpeed = 0;
        if (m_command.jump) {
            m_verticalSpeed = jumpSpeed;
            m_grounded = false;
        }
    } else {
        m_verticalSpeed += world->gravity().y * dt;
    }

    Vec3 forward = o.forward();
    forward.y = 0;
    forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : Vec3(0, 0, 1);
    const float along = std::clamp(m_command.forward, -1.f, 1.f) * (m_command.run ? runSpeed : walkSpeed);
    // Follows the command, not the result: pushing against a wall counts as moving although
    // speed() is near zero.
    m_moving = std::fabs(m_command.forward) > 0.01f;
    const Vec3 before = pos;
    if (m_grounded) pos.y = ground->point.y + halfHeight + kSkin;  // feet on the ground, not in it
    pos = slide(*world, pos, forward * along * dt);

    // With the default sizes the ray reaches 1.1 m down from a centre 0.92 m up, so drops of up to
    // 0.18 m are followed.
    if (m_grounded) {
        // Follow the ground down a slope or a step rather than walking off into the air.
        if (const auto below = world->raycastDown(pos, halfHeight + groundTolerance * 2, query))
            pos.y = below->point.y + halfHeight + kSkin;
    } else {
        const Vec3 fallen = slide(*world, pos, up * (m_verticalSpeed * dt));
        if (m_verticalSpeed < 0 && fallen.y > pos.y + m_verticalSpeed * dt + 1e-4f) m_verticalSpeed = 0;  // landed
        if (m_verticalSpeed > 0 && fallen.y < pos.y + m_verticalSpeed * dt - 1e-4f) m_verticalSpeed = 0;  // head hit
        pos = fallen;
    }
    const Vec3 moved = pos - before;
    m_speed = dt > 0 ? glm::length(Vec3(moved.x, 0, moved.z)) / dt : 0;
    o.setPosition(pos);
}

}  // namespace rw
