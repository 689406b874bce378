/*
 * Runs a button's bound handler while s_current names the button, and describes its fields along
 * with a check of the binding.
 */
#include "platform/ui/ui_button.hpp"

#include "platform/core/game_object.hpp"
#include "platform/sprites/method_binding.hpp"

namespace rw {

Weak<UiButton> UiButton::s_current;

void UiButton::click() {
    // Handlers can nest: if A's handler clicks B, current() is B during that call and A again
    // afterwards.
    Weak<UiButton> previous = s_current;
    s_current = this;
    callBound(world(), onClickTarget, onClick, onClickArg, "UiButton on '" + gameObject().name() + "'");
    s_current = previous.get();
}

void UiButton::describe(TypeBuilder<UiButton>& t) {
    describeSelectable(t);
    t.field("onClick", &UiButton::onClick).field("onClickTarget", &UiButton::onClickTarget).field("onClickArg", &UiButton::onClickArg);
    t.check([](const UiButton& b, ContractReport& r) { checkBound(b.world(), b.onClickTarget, b.onClick, "onClick", r); });
}

}  // namespace rw
