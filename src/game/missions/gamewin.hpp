#pragma once
// Turns the drill bit "drill" about its own vertical axis while the arm is raised (`GameController::down1`).
// The rate is class-wide: the gameplay controller stops it at a level's end, and the next scene's first frame
// sets it going again.
#include "platform/core/component.hpp"

class gamewin : public rw::Component {
    RW_COMPONENT(gamewin)
public:
    static void describe(rw::TypeBuilder<gamewin>& t);

    /// Degrees per second of game time; 20 until the first `gamewin` runs its first frame.
    static float speed;

    void start() override;
    void update() override;

private:
    bool m_reportedNoDrill = false;
};
