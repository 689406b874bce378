#pragma once
#include <string>

#include "platform/core/component.hpp"

namespace rw {

/// Follows a target from behind and above, easing towards its place every frame (after the physics has
/// moved the target), swinging round as the target turns, and drawing in where something stands between
/// the target and the camera. It moves only its own object: a Camera component beside it draws, looking
/// along the object's forward axis, which this points at the target.
///
/// Views, cycled by cycleView() (the camera-switch button): 0 close behind, 1 far behind, 2 high above.
class ChaseCamera : public Component {
    RW_COMPONENT(ChaseCamera)
public:
    static void describe(TypeBuilder<ChaseCamera>& t);
    static constexpr int kViewCount = 3;

    ObjectRef target;
    float distance = 8;           ///< behind the target, close view
    float height = 3;             ///< above the target's origin, close view
    float lookHeight = 1.5f;      ///< the point looked at, above the target's origin
    float followSharpness = 6;    ///< how quickly it closes on its place: the gap falls by e^-this each second
    float turnSharpness = 3;      ///< the same for swinging round behind a turning target
    bool avoidObstacles = true;
    float obstacleMargin = 0.3f;  ///< kept between the camera and what it draws in to
    int view = 0;

    /// Follows this object from now on; the camera jumps to its place at the next frame.
    void setTarget(GameObject* object);
    /// The active object of that name; false (target unchanged) when there is none.
    bool setTargetByName(const std::string& name);
    GameObject* targetObject() const;
    void cycleView();

    void lateUpdate() override;

private:
    bool m_snap = true;
    float m_yaw = 0;
    Vec3 m_place{0};  ///< where it eases to, before drawing in for obstacles
};

}  // namespace rw
