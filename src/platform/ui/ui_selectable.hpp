#pragma once
#include "platform/core/component.hpp"
#include "platform/sprites/pointer_receiver.hpp"

namespace rw {

/// What buttons, toggles and sliders share: the interactable switch and the state colours that tint the
/// image on the same object (normal, pressed, disabled). A selectable that is not interactable still takes
/// presses on its images, and ignores them.
class UiSelectable : public Component, public PointerReceiver {
public:
    bool interactable = true;
    Color normalColor;
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.62f, 0.62f, 0.62f, 0.6f};

    bool pressed() const { return m_pressers > 0; }
    /// The tint for the image on this object now.
    Color tint() const { return !interactable ? disabledColor : pressed() ? pressedColor : normalColor; }

    bool acceptsPointer() const override { return interactable && isActiveAndEnabled(); }
    void pointerDown(const PointerEvent&) override { ++m_pressers; }
    void pointerUp(const PointerEvent&, bool over) override;
    void onDisable() override { m_pressers = 0; }

protected:
    /// A release over the selectable after a press on it; and what submit() does.
    virtual void activate() {}
    void submit() override { activate(); }

    template <class T>
    static void describeSelectable(TypeBuilder<T>& t) {
        t.field("interactable", static_cast<bool T::*>(&UiSelectable::interactable))
            .field("normalColor", static_cast<Color T::*>(&UiSelectable::normalColor))
            .field("pressedColor", static_cast<Color T::*>(&UiSelectable::pressedColor))
            .field("disabledColor", static_cast<Color T::*>(&UiSelectable::disabledColor));
    }

private:
    int m_pressers = 0;
};

}  // namespace rw
