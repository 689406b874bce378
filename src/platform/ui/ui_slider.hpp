#pragma once
#include <string>

#include "platform/ui/ui_selectable.hpp"

namespace rw {

/// A horizontal slider between `minValue` and `maxValue`. Dragging over its rectangle, or left and right
/// while it has the focus, sets `value` and calls `onValueChanged` with the new value (a float handler gets
/// it as it is). The `fillRect` stretches to the value and the `handleRect` sits on it.
class UiSlider : public UiSelectable {
    RW_COMPONENT(UiSlider)
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    std::string onValueChanged;
    ObjectRef onValueChangedTarget;
    ObjectRef fillRect;
    ObjectRef handleRect;

    /// Clamps (and rounds for whole numbers); calls the handler when the value changed and `notify` is set.
    void setValue(float v, bool notify = true);
    /// The value as 0..1 of the range.
    float normalizedValue() const;
    /// Moves the fill and the handle to the value (the toolkit does it before each layout).
    void showValue() const;

    void pointerDown(const PointerEvent& event) override;
    void pointerDrag(const PointerEvent& event) override;
    bool navigate(int dx, int dy) override;
    void awake() override;

    static void describe(TypeBuilder<UiSlider>& t);

private:
    void setFromPixel(float x);
};

}  // namespace rw
