#pragma once
// Level 2's stop: while the flatbed stays in a trigger zone tagged "stop" it is pinned there with its own camera,
// and once the arm is raised the arrow moves from the arm button to the cutter's. Level 1 removes it from the
// truck at its start, since contacts reach it enabled or not.
#include "platform/core/component.hpp"

class reposition : public rw::Component {
    RW_COMPONENT(reposition)
public:
    static void describe(rw::TypeBuilder<reposition>& t);

    rw::ObjectRef camer;  ///< the camera group shown at the stop

    void onTriggerEnter(const rw::Contact& contact) override { contactStep(contact); }
    void onTriggerStay(const rw::Contact& contact) override { contactStep(contact); }

private:
    void contactStep(const rw::Contact& contact);
};
