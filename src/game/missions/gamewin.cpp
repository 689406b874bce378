/*
 * Turns the object "drill" a little each frame while `GameController::down1` is set, at a rate
 * that all instances share.
 */
#include "game/missions/gamewin.hpp"

#include "game/gameplay/game_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

float gamewin::speed = 20;

void gamewin::describe(rw::TypeBuilder<gamewin>&) {}

void gamewin::start() { speed = 400; }

void gamewin::update() {
    if (!GameController::down1) return;
    rw::GameObject* bit = world().find("drill");
    if (!bit) {
        // Every frame would repeat it: said once per component.
        if (!m_reportedNoDrill) rw::log::error("gamewin: no active object 'drill' to turn");
        m_reportedNoDrill = true;
        return;
    }
    // Scaling by the frame time keeps the rate independent of the frame rate: at 400 degrees per
    // second, a frame of 0.02 s gives 8 degrees.
    const float degrees = speed * float(engine().time().deltaTime);
    // The step is multiplied on the right, so it turns about the bit's own y axis however the bit
    // is tilted.
    bit->setLocalRotation(bit->localRotation() * glm::angleAxis(glm::radians(degrees), rw::Vec3(0, 1, 0)));
}
