#pragma once
// Traffic set piece: when an object tagged "velto1" (the sensor the player's vehicle carries) enters the zone,
// the level's cement trucks slide along the road.
#include <vector>

#include "platform/core/component.hpp"

class move : public rw::Component {
    RW_COMPONENT(move)
public:
    static void describe(rw::TypeBuilder<move>& t);

    /// One cement truck's slide along a local axis.
    struct Slide {
        const char* object;
        const char* axis;
        float target;
        float seconds;
    };
    /// The slides of a level, in the order they start; none outside 1..8.
    static std::vector<Slide> slidesOf(int level);

    void onTriggerEnter(const rw::Contact& contact) override;
};
