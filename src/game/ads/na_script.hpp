#pragma once
// A holder object that lives for the whole process: the first one keeps its object across scene loads, later
// copies remove themselves at creation.
#include "platform/core/component.hpp"
#include "platform/core/weak.hpp"

class NAScript : public rw::Component {
    RW_COMPONENT(NAScript)

public:
    static void describe(rw::TypeBuilder<NAScript>&) {}
    static rw::Weak<NAScript> instance;
    void awake() override { rw::claimSingleInstance(instance, this); }
};
