#pragma once
// The crane-and-cutter stop: a zone where the flatbed "Model_Trucks_Flatbed" is parked once its "Colliders"
// sensor gets there, the HUD switches to the arm, cutter and swing buttons, and guidance arrows walk the player
// through raising the arm, lowering the cutter, lowering the arm and swinging. It steps on every physics step that
// anything stays in the zone, so the guidance pauses while the zone is empty.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

class cranePosition : public rw::Component {
    RW_COMPONENT(cranePosition)
public:
    static void describe(rw::TypeBuilder<cranePosition>& t);

    rw::Vec3 pos{0};           ///< the flatbed's parking position (local)
    rw::Vec3 rot{0};           ///< its parking orientation (world Euler degrees)
    bool stopTrigger = false;  ///< the parking has run
    rw::ObjectRef camer;       ///< the close-up camera, switched on at parking
    int i = 1;                 ///< guidance step, 1 to 6; it never goes back

    void start() override { stopTrigger = false; }
    void onTriggerEnter(const rw::Contact& contact) override { contactStep(contact); }
    void onTriggerStay(const rw::Contact& contact) override { contactStep(contact); }

    void wait();
    void wait2();

private:
    void contactStep(const rw::Contact& contact);
    void park();
};
