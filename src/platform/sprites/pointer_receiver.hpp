#pragma once
#include "platform/sprites/rect_2d.hpp"

namespace rw {

/// A press as a widget sees it: which pointer, where, and the widget's own rectangle as last drawn.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Rect2D rect;
};

/// A component that reacts to pointers and to keyboard or gamepad focus (buttons, toggles, sliders, sticks).
/// The router keeps only its component id, so a receiver destroyed mid-press is simply dropped.
class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;
    /// Reacts now (enabled, active, interactable). One that does not still stops presses reaching what is below.
    virtual bool acceptsPointer() const = 0;
    virtual void pointerDown(const PointerEvent& event) = 0;
    /// The captured pointer moved or stayed down.
    virtual void pointerDrag(const PointerEvent&) {}
    /// The captured pointer went up; `over` is true when it went up over this same receiver.
    virtual void pointerUp(const PointerEvent& event, bool over) = 0;
    /// Keyboard or gamepad activation of the focused receiver.
    virtual void submit() {}
    /// A focus move while focused; true when the receiver used it itself (a slider takes left and right).
    virtual bool navigate(int, int) { return false; }
};

}  // namespace rw
