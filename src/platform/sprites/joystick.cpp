/*
 * Turns a finger's position on the drawn base into a stick axis. Dragging stores the knob offset
 * as a fraction of the base's half width, and the dead zone is applied only when the axis is read,
 * so the raw offset stays available for drawing the knob.
 */
#include "platform/sprites/joystick.hpp"

#include <algorithm>
#include <fmt/core.h>

#include "platform/sprites/sprite_library.hpp"

namespace rw {

Vec2 Joystick::axis() const {
    const float len = glm::length(m_knob);
    // Kept below 1 because 1 - dz is a divisor further down; a field set to 1 or more would
    // otherwise break it.
    const float dz = std::clamp(deadZone, 0.f, 0.99f);
    if (len <= dz || len <= 0) return Vec2(0);
    // The direction is kept and only the length is rescaled: with a dead zone of 0.15, a length of
    // 0.575 gives 0.425 / 0.85 = 0.5.
    return m_knob / len * std::min(1.f, (len - dz) / (1.f - dz));
}

void Joystick::pointerDrag(const PointerEvent& event) {
    // The hit rectangle is the base as drawn; its half width is the reach in pixels.
    const float reach = event.rect.size().x * 0.5f;
    // A base without width would mean dividing by zero; the knob then keeps its last offset.
    if (reach <= 0) return;
    Vec2 d = (event.position - event.rect.center()) / reach;
    d.y = -d.y;  // screen y points down, the axis points up
    const float len = glm::length(d);
    // Past the rim only the direction counts: an offset of (2, 0) is stored as (1, 0).
    m_knob = len > 1 ? d / len : d;
}

void Joystick::describe(TypeBuilder<Joystick>& t) {
    t.field("radius", &Joystick::radius)
        .field("deadZone", &Joystick::deadZone)
        .field("sortingOrder", &Joystick::sortingOrder)
        .field("baseSprite", &Joystick::baseSprite)
        .field("knobSprite", &Joystick::knobSprite);
    t.check([](const Joystick& j, ContractReport& r) {
        if (!(j.radius > 0)) r.breach("radius must be above 0, not " + fmt::format("{:g}", j.radius));
        if (!(j.deadZone >= 0 && j.deadZone < 1)) r.breach("deadZone must be in 0..1, not " + fmt::format("{:g}", j.deadZone));
        const SpriteLibrary& lib = spriteLibraryOf(j.engine());
        for (const std::string* s : {&j.baseSprite, &j.knobSprite}) {
            const std::string why = lib.whyMissing(*s);
            if (!why.empty()) r.breach(why);
        }
    });
}

}  // namespace rw
