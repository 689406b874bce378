#include "platform/ui/ui_button.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/sprites/method_binding.hpp"

namespace rw {

namespace {
// Per engine: a handler in one engine never sees another engine's button.
struct RunningClick {
    Weak<UiButton> button;
};
}  // namespace

UiButton* UiButton::current(const Engine& engine) { return engine.local<RunningClick>().button.get(); }

void UiButton::click() {
    Weak<UiButton>& running = engine().local<RunningClick>().button;
    const Weak<UiButton> previous = running;
    running = this;
    callBound(world(), onClickTarget, onClick, onClickArg, "UiButton on '" + gameObject().name() + "'");
    engine().local<RunningClick>().button = previous.get();
}

void UiButton::describe(TypeBuilder<UiButton>& t) {
    describeSelectable(t);
    t.field("onClick", &UiButton::onClick).field("onClickTarget", &UiButton::onClickTarget).field("onClickArg", &UiButton::onClickArg);
    t.check([](const UiButton& b, ContractReport& r) { checkBound(b.world(), b.onClickTarget, b.onClick, "onClick", r); });
}

}  // namespace rw
