#pragma once
#include "platform/core/component.hpp"
#include "platform/physics/walk_command.hpp"

namespace rw {

class PhysicsWorld;

/// A walking character as an upright capsule centred on its object, moved by its own rules rather than by
/// forces: it walks or runs along its forward axis, turns about the vertical, slides along what it bumps
/// into, falls, jumps, and tests the ground with a ray straight down. It keeps a kinematic Rigidbody and a
/// CapsuleCollider on its object (adding them when missing), so trigger zones see it.
/// The outputs are plain values for an animator: grounded(), walking(), running(), speed().
class CharacterController : public Component {
    RW_COMPONENT(CharacterController)
public:
    static void describe(TypeBuilder<CharacterController>& t);

    float radius = 0.4f;
    float height = 1.8f;            ///< full height, caps included
    float walkSpeed = 1.5f;         ///< metres per second
    float runSpeed = 4;
    float turnSpeed = 120;          ///< degrees per second at full turn
    float jumpSpeed = 5;            ///< upward speed at take-off
    float groundTolerance = 0.1f;   ///< how far below the feet still counts as ground

    void setCommand(const WalkCommand& command) { m_command = command; }
    const WalkCommand& command() const { return m_command; }

    bool grounded() const { return m_grounded; }
    bool walking() const { return m_moving && !m_command.run; }
    bool running() const { return m_moving && m_command.run; }
    float speed() const { return m_speed; }
    float verticalSpeed() const { return m_verticalSpeed; }

    void awake() override;
    void fixedUpdate() override;

private:
    Vec3 slide(PhysicsWorld& world, Vec3 from, Vec3 delta) const;

    WalkCommand m_command;
    bool m_grounded = false;
    bool m_moving = false;
    float m_speed = 0;
    float m_verticalSpeed = 0;
};

}  // namespace rw
