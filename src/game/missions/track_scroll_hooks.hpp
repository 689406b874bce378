#pragma once
// The player's vehicle drives the track surfaces' scroll: beside the vehicle controller, on every physics step the
// controller runs, the surfaces scroll at full rate while the vehicle moves faster than 5 km/h or shifts up out
// of first gear, slower while it brakes in reverse, and stop while it brakes forwards. Not in levels 3 to 8,
// whose vehicles drive elsewhere.
#include "platform/core/component.hpp"

namespace rw {
class VehicleController;
}

class TrackScrollHooks : public rw::Component {
    RW_COMPONENT(TrackScrollHooks)
public:
    static void describe(rw::TypeBuilder<TrackScrollHooks>& t);

    static constexpr float kMovingSpeed = 1.0f;
    static constexpr float kReverseBrakingSpeed = 0.7f;

    /// The scroll speed the controller's state asks for this step; negative when it asks for none.
    static float speedFor(const rw::VehicleController& vehicle);

    void fixedUpdate() override;

private:
    bool m_reported = false;
};
