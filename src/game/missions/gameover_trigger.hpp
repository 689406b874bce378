#pragma once
// A trigger zone on level 4's road: the sensor tagged "velto" that the road truck carries sends the crossing
// vehicle "DrawCall13" along its lane (local z to 460 over 8 s). In levels 3, 5 and 8 it only notes the entry.
#include "platform/core/component.hpp"

class gameoverTrigger : public rw::Component {
    RW_COMPONENT(gameoverTrigger)
public:
    static void describe(rw::TypeBuilder<gameoverTrigger>& t);

    void onTriggerEnter(const rw::Contact& contact) override;
};
