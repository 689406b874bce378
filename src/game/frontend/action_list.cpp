/*
 * Runs a button's list of effects in the order hide, show, call. An object named in both hide and
 * show therefore ends up active, and the called methods find the panels already switched.
 */
#include "game/frontend/action_list.hpp"

#include "platform/core/world.hpp"
#include "platform/sprites/method_binding.hpp"

void ActionList::describe(rw::TypeBuilder<ActionList>& t) {
    t.field("hide", &ActionList::hide)
        .field("show", &ActionList::show)
        .field("calls", &ActionList::calls)
        .field("callTargets", &ActionList::callTargets)
        .field("runAtStart", &ActionList::runAtStart)
        .method("Run", &ActionList::Run);
    t.check([](const ActionList& a, rw::ContractReport& report) {
        // Entries pair up by index, so with unequal lengths the single count breach is reported
        // and the bindings are not checked.
        if (a.calls.size() != a.callTargets.size()) {
            report.breach("calls has " + std::to_string(a.calls.size()) + " methods but callTargets " +
                          std::to_string(a.callTargets.size()) + " objects");
            return;
        }
        for (size_t i = 0; i < a.calls.size(); ++i)
            rw::checkBound(a.world(), a.callTargets[i], a.calls[i], "calls[" + std::to_string(i) + "]", report);
    });
}

void ActionList::start() {
    if (runAtStart) Run(0);
}

void ActionList::Run(int arg) {
    rw::World& w = world();
    for (rw::ObjectRef o : hide)
        if (rw::GameObject* g = w.get(o)) g->setActive(false);
    for (rw::ObjectRef o : show)
        if (rw::GameObject* g = w.get(o)) g->setActive(true);
    // Built before the first call, like the copies below, since this component may be gone once a
    // method returns.
    const std::string who = "ActionList on '" + gameObject().name() + "'";
    // Copies: a called method may load a scene or destroy this object.
    const std::vector<std::string> methods = calls;
    const std::vector<rw::ObjectRef> targets = callTargets;
    // Stops at the shorter list, so an unpaired entry is ignored.
    for (size_t i = 0; i < methods.size() && i < targets.size(); ++i)
        rw::callBound(w, targets[i], methods[i], arg, who);
}
