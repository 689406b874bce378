#pragma once
#include "platform/core/component.hpp"

namespace rw {

/// The camera that UI canvases draw through. Switching this component off takes every canvas that names
/// it off the screen and out of reach of presses; the game does that while its dialogs are up.
class UiCamera : public Component {
    RW_COMPONENT(UiCamera)
public:
    /// Whether canvases that name this camera's object draw now.
    static bool shows(const Component& canvas, ObjectRef cameraObject);

    static void describe(TypeBuilder<UiCamera>&) {}
};

}  // namespace rw
