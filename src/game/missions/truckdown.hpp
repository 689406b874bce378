#pragma once
// The tipper's unloading point: the vehicle "Model_Cars_SUV " (the name ends in a space) is held in the zone
// tagged "Mission6" with the tipper button offered; once the tipper body is raised (`dum`) the load "rock99" is
// given a body to fall with and the level completes 1 s later. It steps on every physics step of every contact.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

class truckdown : public rw::Component {
    RW_COMPONENT(truckdown)
public:
    static void describe(rw::TypeBuilder<truckdown>& t);

    /// The unloading vehicle, named as the scene names it.
    static constexpr const char* kVehicle = "Model_Cars_SUV ";

    rw::ObjectRef camer1;  ///< the close-up camera, switched on at parking
    bool check3 = false;   ///< set on every contact step
    bool chek4 = false;    ///< the parking has run
    bool check5 = false;
    bool check9 = false;   ///< the unloading has begun
    rw::Vec3 pos{0};       ///< the vehicle's parking position (local)
    rw::Vec3 rot{0};       ///< its parking orientation (world Euler degrees)

    void onTriggerEnter(const rw::Contact& contact) override { contactStep(contact); }
    void onTriggerStay(const rw::Contact& contact) override { contactStep(contact); }

    void wait();

private:
    void contactStep(const rw::Contact& contact);
    void unload();
};
