#pragma once
// A pick-up point on a carrier's load holder: the first object tagged "trucktrigger" that enters is attached to
// the level's holder and the holder's first child is snapped into the level's pose. The point stays closed
// (`check`) until a delivery (`level`) opens it again. In level 2 the holder is the cutter: what it meets is cut
// away at once, the cut pieces and the next vehicle appear, and the cutting stage (`start`) is armed.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

class TruckTrigger : public rw::Component {
    RW_COMPONENT(TruckTrigger)
public:
    static void describe(rw::TypeBuilder<TruckTrigger>& t);

    /// Where a level's loads go: the holder's name and the pose its first child is given.
    struct Hold {
        const char* holder;
        rw::Vec3 position;
        rw::Vec3 euler;
    };
    /// The hold of a level; null in the levels without one (3, 4 and any other).
    static const Hold* holdOf(int level);

    bool check = false;   ///< a load is attached and the point is closed
    rw::ObjectRef boxe;   ///< level 2: shown when the cutter meets its load
    rw::ObjectRef truck;  ///< level 2: shown after `boxe`

    void start() override { check = false; }
    void onTriggerEnter(const rw::Contact& contact) override;

private:
    void cutAway(rw::GameObject& load);
};
