#pragma once
#include "platform/core/component.hpp"
#include "game/gameplay/game_controls.hpp"
#include "platform/input/input_bindings.hpp"

/// The keyboard and gamepad on the play scene's HUD: each machine action's binding presses its HUD button as a
/// finger would, and only while that button is there to press (active, shown, enabled and, where the 2D screen
/// routes presses, not covered by anything drawn over it): the arm ("raise" and "lower" both work the arm
/// button "down"), "drill" "dri", "cut" "cut1", "swing" "left", "tip" "dumb", "pause" "PauseBtn" and "camera"
/// "CamBtn". The window losing the focus presses "PauseBtn" too.
class HudKeys : public rw::Component {
    RW_COMPONENT(HudKeys)

public:
    static void describe(rw::TypeBuilder<HudKeys>& t);
    void update() override;

private:
    rw::InputBindings m_bindings = gameControls();
};
