#pragma once
// The flatbed's second stop for the cutter: when the truck meets a zone tagged "child" it is parked and frozen
// there and the cutter button comes back with its arrow. It sits on the truck and hears its contacts enabled or
// not; the cutting stage enables it once the first cut is done.
#include "platform/core/component.hpp"

class down1 : public rw::Component {
    RW_COMPONENT(down1)
public:
    static void describe(rw::TypeBuilder<down1>& t);

    void onTriggerEnter(const rw::Contact& contact) override;
};
