#pragma once
#include "platform/core/component.hpp"
#include "game/gameplay/game_controls.hpp"
#include "platform/input/input_bindings.hpp"

/// Drives the vehicle the chase camera follows from the player's hands: the throttle, brake, steering and
/// handbrake actions of the input bindings (keys, gamepad, input scripts) together with the play scene's
/// pedal and steering buttons held down. A vehicle it stops following gets an empty command, so it does not
/// drive on by itself.
class PlayerDriver : public rw::Component {
    RW_COMPONENT(PlayerDriver)

public:
    static void describe(rw::TypeBuilder<PlayerDriver>& t);
    void update() override;

private:
    rw::ObjectRef m_driven;
    rw::InputBindings m_bindings = gameControls();
};
