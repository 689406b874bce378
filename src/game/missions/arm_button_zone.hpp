#pragma once
// A loading point for the levels whose stages never show the arm button themselves (levels 3, 5, 6 and 8): while
// the player's vehicle is in the zone the arm button "down" is shown and usable, with its hint arrow over it
// until the arm flag `down1` is up. With the flag up the point's load comes onto the vehicle: the named loads
// the level's load-count zone waits for at the level's end, counted only while the flag stays up. The button
// goes when the vehicle leaves, so a second press cannot lower the flag on the way. The flag is class-wide: one
// left up by an earlier level hands the load over at once, and the button is offered all the same, so the
// point plays alike however the level was reached.
#include <string>

#include "platform/core/component.hpp"

class ArmButtonZone : public rw::Component {
    RW_COMPONENT(ArmButtonZone)
public:
    static void describe(rw::TypeBuilder<ArmButtonZone>& t);

    rw::ObjectRef hint;  ///< the HUD arrow over the arm button, shown while the point waits for it
    rw::ObjectRef load;  ///< switched on when the flag is up with the vehicle in the zone (none: the level
                         ///< brings its load by other means)
    std::string vehicleTag = "Hadler";  ///< what the player's vehicles are tagged

    void onTriggerEnter(const rw::Contact& contact) override { step(contact); }
    void onTriggerStay(const rw::Contact& contact) override { step(contact); }
    void onTriggerExit(const rw::Contact& contact) override;

private:
    void step(const rw::Contact& contact);
};
