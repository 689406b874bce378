#pragma once
#include <string>

#include "platform/core/weak.hpp"
#include "platform/ui/ui_selectable.hpp"

namespace rw {

/// A UI button: a press and release over it while it is interactable calls `onClick` on `onClickTarget`
/// (with `onClickArg` for handlers that take a number, such as a level button's level).
class UiButton : public UiSelectable {
    RW_COMPONENT(UiButton)
public:
    std::string onClick;
    ObjectRef onClickTarget;
    int onClickArg = 0;

    /// Runs the click handler as a press would, interactable or not (tools, tests).
    void click();
    /// The engine's button whose click handler is running: handlers shared by several buttons read its name.
    static UiButton* current(const Engine& engine);

    static void describe(TypeBuilder<UiButton>& t);

protected:
    void activate() override { click(); }
};

}  // namespace rw
