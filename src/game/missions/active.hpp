#pragma once
// A finishing zone: an object tagged "active" entering it swaps two scene objects, clears the cutter arrow and
// completes the level 2 s later. Every such entry repeats all of it, the level-complete call included.
#include "platform/core/component.hpp"

class active : public rw::Component {
    RW_COMPONENT(active)
public:
    static void describe(rw::TypeBuilder<active>& t);

    rw::ObjectRef child;   ///< switched off at the entry
    rw::ObjectRef child1;  ///< switched on at the entry
    rw::ObjectRef box1;    ///< switched off at the entry

    void onTriggerEnter(const rw::Contact& contact) override;
    void wait();
};
