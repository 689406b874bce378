#pragma once
// The several things one button (or the scene's start) does, as written in the scene: objects to hide,
// objects to show, then methods to call by name on their objects, in order. Buttons of the toolkits call one
// handler; a panel that closes one thing and opens another binds its button to an ActionList.
#include <string>
#include <vector>

#include "platform/core/component.hpp"

class ActionList : public rw::Component {
    RW_COMPONENT(ActionList)

public:
    static void describe(rw::TypeBuilder<ActionList>& t);

    std::vector<rw::ObjectRef> hide;
    std::vector<rw::ObjectRef> show;
    std::vector<std::string> calls;  ///< method names, one per entry of callTargets
    std::vector<rw::ObjectRef> callTargets;
    bool runAtStart = false;  ///< also run once at the first frame

    void start() override;
    /// Hides, shows, then calls each method with `arg` (the pressing button's argument).
    void Run(int arg);
};
