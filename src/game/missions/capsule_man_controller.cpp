/*
 * Each frame reads the left stick and derives from it the animation flags, the character's turn
 * and the camera pivot's pose, in that order, so the pivot copies the heading already turned in
 * this frame. The same update ends with a downward ray that refreshes isGrounded, which PlayerJump
 * reads when the button calls it. start fills the pointers the other methods use, so it must run
 * first.
 */
#include "game/missions/capsule_man_controller.hpp"

#include <algorithm>
#include <string_view>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/sprites/joystick.hpp"

namespace {
constexpr const char* kWho = "CapsuleManController";
}

void CapsuleManController::describe(rw::TypeBuilder<CapsuleManController>& t) {
    t.field("playerCameraPivot", &CapsuleManController::playerCameraPivot)
        .field("speed", &CapsuleManController::speed)
        .field("rotationSpeed", &CapsuleManController::rotationSpeed)
        .field("cameraRotationSpeed", &CapsuleManController::cameraRotationSpeed)
        .field("m_ForwardAmount", &CapsuleManController::m_ForwardAmount)
        .field("joystickLeft", &CapsuleManController::joystickLeft)
        .field("joystickRight", &CapsuleManController::joystickRight)
        .field("isGrounded", &CapsuleManController::isGrounded);
    t.method("PlayerJump", &CapsuleManController::PlayerJump);
    t.needsRef("playerCameraPivot").needsRef("joystickLeft");
    t.check([](const CapsuleManController& c, rw::ContractReport& report) {
        if (!c.gameObject().getComponent("Rigidbody")) report.breach("the character needs a Rigidbody to jump");
        if (!c.gameObject().getComponent("Animator")) report.breach("the character needs an Animator for its gait");
    });
}

void CapsuleManController::start() {
    myTransform = &gameObject();
    myRigidbody = gameObject().getComponent<rw::Rigidbody>();
    m_Animator = gameObject().getComponent<rw::Animator>();
    // When both are missing, the message names the Rigidbody alone.
    if (!myRigidbody || !m_Animator)
        rw::log::error("{} on '{}': no {} on the character", kWho, gameObject().name(),
                       !myRigidbody ? "Rigidbody (it cannot jump)" : "Animator (its gait is not shown)");
    if (rw::Animator* animator = m_Animator.get()) animator->setBool("Walk", false);
}

void CapsuleManController::update() {
    const rw::Vec2 left = stick(joystickLeft, "joystickLeft");
    stick(joystickRight, "joystickRight");  // read only: the right stick has no job yet
    setGait(left.y);

    // Compares a squared length, so the stick counts as centred below a deflection of 0.00001.
    // Pushing straight forward also counts as turning: the angle is then 0, but the pivot still
    // swings to the heading.
    const bool turning = glm::dot(left, left) >= 1e-10f;
    if (turning) {
        // Half deflection at 50 degrees per second over a 0.02 s frame gives 0.5 degrees.
        const float degrees = left.x * rotationSpeed * engine().time().deltaTime;
        // Multiplying the turn in from the left applies it about the world's vertical, even if the
        // character is tilted.
        myTransform->setRotation(glm::angleAxis(glm::radians(degrees), rw::Vec3(0, 1, 0)) * myTransform->rotation());
    }
    followWithPivot(turning);

    rw::RayQuery query;
    query.ignore = myTransform->ref();  // not the character's own capsule
    rw::PhysicsWorld* physics = engine().system<rw::PhysicsWorld>();
    // Without a physics system there is no ground, so the character cannot jump.
    isGrounded = physics && physics->raycastDown(myTransform->position(), kGroundProbe, query).has_value();
}

void CapsuleManController::PlayerJump() {
    if (!isGrounded) return;
    // Replaces the whole velocity, so any sideways or falling motion is gone at take-off.
    if (rw::Rigidbody* body = myRigidbody.get()) body->setVelocity({0, kJumpSpeed, 0});
}

rw::Vec2 CapsuleManController::stick(rw::ObjectRef ref, const char* field) {
    const rw::GameObject* object = world().get(ref);
    const rw::Joystick* joystick = object ? object->getComponent<rw::Joystick>() : nullptr;
    if (joystick) return joystick->axis();
    // An empty right stick is accepted silently, an empty left one is not. A reference that is set
    // but leads to no joystick is reported for either, and the two share one flag, so the first
    // report silences later ones.
    if (!ref.isNone() || std::string_view(field) == "joystickLeft") {
        // Asked every frame: said once per component.
        if (!m_reportedNoStick)
            rw::log::error("{} on '{}': {} holds no on-screen joystick; the stick reads as centred", kWho,
                           gameObject().name(), field);
        m_reportedNoStick = true;
    }
    return rw::Vec2(0);
}

// Both bounds are exclusive: 0.3 walks and 0.8 runs, while 0.01, 0.5 and pulling back all stand.
void CapsuleManController::setGait(float y) {
    rw::Animator* animator = m_Animator.get();
    if (!animator) return;
    // Walking leaves "Run" as it was and running leaves "Walk": only standing clears both.
    if (y > kWalkFrom && y < kRunFrom) {
        animator->setBool("Walk", true);
    } else if (y > kRunFrom) {
        animator->setBool("Run", true);
    } else {
        animator->setBool("Walk", false);
        animator->setBool("Run", false);
    }
}

void CapsuleManController::followWithPivot(bool turning) {
    rw::GameObject* pivot = world().get(playerCameraPivot);
    if (!pivot) return;  // the scene check names the missing reference
    pivot->setPosition(myTransform->position());
    // The rate is clamped to 1, so the default 2 reaches the heading within one frame; 0.25 would
    // cover a quarter of the remaining angle each frame.
    if (turning)
        pivot->setRotation(glm::slerp(pivot->rotation(), myTransform->rotation(), std::clamp(cameraRotationSpeed, 0.f, 1.f)));
}
