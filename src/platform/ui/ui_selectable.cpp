/*
 * Ends one press, and activates the control when released over it.
 */
#include "platform/ui/ui_selectable.hpp"

namespace rw {

void UiSelectable::pointerUp(const PointerEvent&, bool over) {
    // onDisable() may have zeroed the count during a press.
    if (m_pressers > 0) --m_pressers;
    if (over) activate();
}

}  // namespace rw
