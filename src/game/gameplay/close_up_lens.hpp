#pragma once
// The lens of a machine job's close-up camera. The scripts put the camera object where they want it; the lens, a
// child of it, keeps the picture's horizon level and, while the machine's tool is within reach, turns to keep
// the tool in the middle of the picture. Beyond reach it looks where its parent looks, levelled.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object_ref.hpp"

class CloseUpLens : public rw::Component {
    RW_COMPONENT(CloseUpLens)

public:
    static void describe(rw::TypeBuilder<CloseUpLens>& t);

    rw::ObjectRef target;          ///< the tool it watches
    rw::Vec3 aimAbove{0};          ///< the point watched, in world metres above the target's origin
    float reach = 25;              ///< metres: a tool further away is not this job's

    void lateUpdate() override;
};
