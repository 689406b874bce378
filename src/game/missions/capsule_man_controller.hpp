#pragma once
// A walking character steered with the left on-screen stick: sideways deflection turns it about the world's
// vertical, forward deflection picks the walk or run animation, and the camera pivot follows its position and
// (at once, with the default rate) its heading. It does not move the character itself: forward travel comes
// from the animation. `PlayerJump()` (the jump button) throws it upwards while there is ground within 1.1
// below its centre.
#include "platform/core/component.hpp"
#include "platform/core/weak.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/animator.hpp"

class CapsuleManController : public rw::Component {
    RW_COMPONENT(CapsuleManController)
public:
    static void describe(rw::TypeBuilder<CapsuleManController>& t);

    static constexpr float kGroundProbe = 1.1f;  ///< how far below the centre the ground still counts
    static constexpr float kJumpSpeed = 5;       ///< upward speed at take-off
    /// Stick heights between these walk; above the upper one run; anything else stands.
    static constexpr float kWalkFrom = 0.01f, kRunFrom = 0.5f;

    rw::ObjectRef playerCameraPivot;  ///< the camera pivot that follows the character
    float speed = 0.1f;
    float rotationSpeed = 50;       ///< degrees per second at full sideways deflection
    float cameraRotationSpeed = 2;  ///< how far the pivot turns to the character's heading per frame, 0..1
    float m_ForwardAmount = 0;
    rw::ObjectRef joystickLeft;   ///< steers and picks the gait
    rw::ObjectRef joystickRight;  ///< read and ignored
    bool isGrounded = false;

    void start() override;
    void update() override;
    void PlayerJump();

private:
    /// The stick's position; centred when the reference holds no stick (reported once).
    rw::Vec2 stick(rw::ObjectRef ref, const char* field);
    void setGait(float y);
    void followWithPivot(bool turning);

    rw::GameObject* myTransform = nullptr;  // the own object: lives as long as this component
    rw::Weak<rw::Rigidbody> myRigidbody;
    rw::Weak<rw::Animator> m_Animator;
    bool m_reportedNoStick = false;
};
