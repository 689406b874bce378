#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/sprites/pointer_receiver.hpp"

namespace rw {

/// An on-screen stick in the 2D world: a finger pressed on its base drags the knob; the axis is the knob's
/// offset, -1..1 on each axis with y up, zero inside the dead zone and rescaled outside it so it still starts
/// from zero at the dead zone's edge.
class Joystick : public Component, public PointerReceiver {
    RW_COMPONENT(Joystick)
public:
    float radius = 0.8f;   ///< world units, the knob's reach
    float deadZone = 0.15f; ///< fraction of the reach that counts as centred
    int sortingOrder = 0;
    std::string baseSprite = "joystick/base";
    std::string knobSprite = "joystick/knob";

    Vec2 axis() const;
    float horizontal() const { return axis().x; }
    float vertical() const { return axis().y; }
    /// The knob's offset before the dead zone, length at most 1.
    Vec2 knob() const { return m_knob; }
    bool held() const { return m_pointer >= 0; }

    bool acceptsPointer() const override { return isActiveAndEnabled(); }
    void pointerDown(const PointerEvent& event) override { m_pointer = event.pointerId; pointerDrag(event); }
    void pointerDrag(const PointerEvent& event) override;
    void pointerUp(const PointerEvent&, bool) override { release(); }
    void onDisable() override { release(); }

    static void describe(TypeBuilder<Joystick>& t);

private:
    void release() {
        m_pointer = -1;
        m_knob = Vec2(0);
    }
    Vec2 m_knob{0};
    int m_pointer = -1;
};

}  // namespace rw
