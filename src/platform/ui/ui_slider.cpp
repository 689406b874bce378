/*
 * Maps pointer positions and navigation steps to a value in a range, and that value back to the
 * anchors of a fill and a handle. Both kinds of input go through setValue(), which limits the
 * value and calls the bound handler. Pointer input needs the screen rectangle from an earlier
 * draw, while showValue() only reads the value and writes anchors.
 */
#include "platform/ui/ui_slider.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/sprites/method_binding.hpp"
#include "platform/ui/ui_rect.hpp"

namespace rw {
namespace {

std::string rangeFault(float lo, float hi) {
    return "minValue (" + fmt::format("{:g}", lo) + ") is above maxValue (" + fmt::format("{:g}", hi) + ")";
}

}  // namespace

void UiSlider::awake() {
    if (minValue > maxValue) log::error("UiSlider on '{}': {}", gameObject().name(), rangeFault(minValue, maxValue));
    // Brings a value from the scene into range without calling the handler.
    setValue(value, false);
}

void UiSlider::setValue(float v, bool notify) {
    // A reversed range is reported by the scene check and at wake-up; here it pins the value to minValue.
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, minValue, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so dragging within one whole number, or past an end,
    // does not call the handler again.
    if (v == value) return;
    // Stored before the call, so a handler that reads the slider sees the new value.
    value = v;
    if (notify)
        callBoundWithFloat(world(), onValueChangedTarget, onValueChanged, value,
                           "UiSlider on '" + gameObject().name() + "'");
}

float UiSlider::normalizedValue() const {
    // An empty or reversed range gives 0 instead of a division by zero.
    return maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f) : 0.f;
}

void UiSlider::showValue() const {
    const float t = normalizedValue();
    // Only the fill's right anchor moves, so its left edge stays put. The handle gets both anchors
    // at the same x, which leaves its width to sizeDelta.
    if (GameObject* fill = world().get(fillRect))
        if (auto* r = fill->getComponent<UiRect>()) r->anchorMax.x = t;
    if (GameObject* handle = world().get(handleRect))
        if (auto* r = handle->getComponent<UiRect>()) r->anchorMin.x = r->anchorMax.x = t;
}

void UiSlider::setFromPixel(float x) {
    // Along the slider's own rectangle, whichever of its images the finger went down on.
    const auto* rect = gameObject().getComponent<UiRect>();
    if (!rect) return;
    const Rect2D r = rect->screenRect();
    // The rectangle is empty until the first draw, and its width is the divisor below.
    if (r.size().x <= 0) return;
    // With a range of 0 to 10 and a rectangle from x 100 to 300, a finger at 150 gives 0.25 and so
    // 2.5. Beyond the edges the share stays at 0 or 1.
    setValue(minValue + std::clamp((x - r.min.x) / r.size().x, 0.f, 1.f) * (maxValue - minValue));
}

void UiSlider::pointerDown(const PointerEvent& event) {
    UiSelectable::pointerDown(event);
    setFromPixel(event.position.x);
}

void UiSlider::pointerDrag(const PointerEvent& event) { setFromPixel(event.position.x); }

bool UiSlider::navigate(int dx, int) {
    // False means there was no sideways move or no range to move in; a step at either end still
    // returns true.
    if (dx == 0 || maxValue <= minValue) return false;
    // A tenth of the range, so 0.5 for 0 to 5; whole numbers step by 1, since a smaller step could
    // round back to the old value.
    const float step = wholeNumbers ? 1.f : (maxValue - minValue) / 10.f;
    setValue(value + float(dx) * step);
    return true;
}

void UiSlider::describe(TypeBuilder<UiSlider>& t) {
    describeSelectable(t);
    t.field("minValue", &UiSlider::minValue)
        .field("maxValue", &UiSlider::maxValue)
        .field("value", &UiSlider::value)
        .field("wholeNumbers", &UiSlider::wholeNumbers)
        .field("onValueChanged", &UiSlider::onValueChanged)
        .field("onValueChangedTarget", &UiSlider::onValueChangedTarget)
        .field("fillRect", &UiSlider::fillRect)
        .field("handleRect", &UiSlider::handleRect);
    t.check([](const UiSlider& s, ContractReport& r) {
        if (s.minValue > s.maxValue) r.breach(rangeFault(s.minValue, s.maxValue));
        checkBound(s.world(), s.onValueChangedTarget, s.onValueChanged, "onValueChanged", r);
        for (const auto& [field, ref] : {std::pair{"fillRect", s.fillRect}, std::pair{"handleRect", s.handleRect}}) {
            // Both parts are optional; a reference that is set must lead to a UiRect, or
            // showValue() would have nothing to move.
            if (ref.isNone()) continue;
            const GameObject* o = s.world().get(ref);
            if (!o || !o->getComponent<UiRect>()) r.breach(std::string(field) + " must be an object with a UiRect");
        }
    });
}

}  // namespace rw
