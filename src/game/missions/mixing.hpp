#pragma once
// Level 6's cement mixer: the drum "Mixer" swings back and forth all the time, and the mixer truck entering the
// zones tagged "1" and "2" runs a timed pour with its own camera: the truck is held at the pour, the HUD and its
// engine stop, the cement runs, and when the pour is done everything is given back.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

class mixing : public rw::Component {
    RW_COMPONENT(mixing)
public:
    static void describe(rw::TypeBuilder<mixing>& t);

    static constexpr const char* kMixerTruck = "Model_Trucks_Flatbed 3 (1)";

    rw::ObjectRef camer;   ///< the camera group of the pour
    rw::ObjectRef mixin;   ///< the cement of the first pour
    rw::ObjectRef mixin1;  ///< the cement of the second pour

    void update() override;
    void onTriggerEnter(const rw::Contact& contact) override;

    void wait();
    void wait1();
    void wait2();
    void wait3();

private:
    /// The HUD of play while a pour does not run: the video offer, the pause button and the UI camera.
    void setPlayHud(bool on);
    /// Stops a running engine of the controller's `van3`, starts a stopped one.
    void toggleEngine();
    void beginPour(const char* spill, rw::Vec3 truckAt, const char* then);
    void endPour();
};
