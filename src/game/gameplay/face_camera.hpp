#pragma once
// A world label that turns about the vertical to face the camera, so it always reads the right way round
// and stays level, wherever the player drives past it.
#include "platform/core/component.hpp"
#include "platform/core/object_ref.hpp"

class FaceCamera : public rw::Component {
    RW_COMPONENT(FaceCamera)

public:
    static void describe(rw::TypeBuilder<FaceCamera>& t);

    rw::ObjectRef camera;  ///< the camera it is read from

    void lateUpdate() override;
};
