#pragma once
// Stand-ins for the components of other modules that the controller reaches by type name (the mission
// components and the guidance arrow), so a test sees what it did
// to them. Each carries only what the controller touches.
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace playtest {

#define RW_STAND_IN(T)                              \
    class T : public rw::Component {                \
        RW_COMPONENT(T)                             \
    public:                                         \
        static void describe(rw::TypeBuilder<T>&) {} \
    }

RW_STAND_IN(ArrowHandler);
RW_STAND_IN(mixing);
RW_STAND_IN(developroad);

#undef RW_STAND_IN

/// Adds a disabled stand-in, as the scene holds the missions' components until their stage switches them on.
template <class T>
T* addDisabled(rw::GameObject& object) {
    T* c = object.addComponent<T>();
    c->setEnabled(false);
    return c;
}

}  // namespace playtest
