/*
 * Decides whether a canvas may draw: naming no camera means yes, while a reference that leads to
 * no active, enabled UiCamera means no.
 */
#include "platform/ui/ui_camera.hpp"

#include "platform/core/world.hpp"

namespace rw {

bool UiCamera::shows(const Component& canvas, ObjectRef cameraObject) {
    if (cameraObject.isNone()) return true;
    const GameObject* o = canvas.world().get(cameraObject);
    const UiCamera* c = o ? o->getComponent<UiCamera>() : nullptr;
    return c && c->isActiveAndEnabled();
}

}  // namespace rw
