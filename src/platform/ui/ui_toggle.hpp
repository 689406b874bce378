#pragma once
#include <string>

#include "platform/ui/ui_selectable.hpp"

namespace rw {

/// An on/off switch: a click flips `isOn` and calls `onValueChanged` (an int handler gets 1 for on, 0 for
/// off; one without an argument reads isOn). It shows its state
/// by activating the `checkmark` object and, when set, by swapping the image on its own object between
/// `onSprite` and `offSprite`.
class UiToggle : public UiSelectable {
    RW_COMPONENT(UiToggle)
public:
    bool isOn = false;
    std::string onValueChanged;
    ObjectRef onValueChangedTarget;
    ObjectRef checkmark;
    std::string onSprite;   ///< "collection/name"
    std::string offSprite;

    /// Sets the state; calls the handler when it changed and `notify` is set.
    void setIsOn(bool on, bool notify = true);

    void awake() override { showState(); }
    static void describe(TypeBuilder<UiToggle>& t);

protected:
    void activate() override { setIsOn(!isOn); }

private:
    void showState();
};

}  // namespace rw
