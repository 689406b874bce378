/*
 * Turns a solid contact into the game-over dialog, with GameManager's hadlercollided as the latch
 * that lets one contact through.
 */
#include "game/missions/gameover.hpp"

#include "game/gameplay/game_controller.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/collider.hpp"

namespace {
constexpr const char* kWho = "gameover";

// One non-trigger collider is enough; triggers beside it do not count, and components of other
// types fail the cast and are passed over.
bool hasSolidCollider(const rw::GameObject& object) {
    for (const auto& c : object.components())
        if (const auto* collider = dynamic_cast<const rw::Collider*>(c.get()); collider && !collider->isTrigger)
            return true;
    return false;
}
}  // namespace

void gameover::describe(rw::TypeBuilder<gameover>& t) {
    t.needsObject("GamePlay");
    t.check([](const gameover& g, rw::ContractReport& report) {
        if (!hasSolidCollider(g.gameObject()))
            report.breach("is met by solid contact: needs a collider that is not a trigger on its own object");
    });
}

void gameover::onCollisionEnter(const rw::Contact& contact) {
    GameManager& gm = GameManager::Instance();
    if (contact.otherTag != "Hadler" || !gm.hadlercollided) return;
    // Set before the dialog opens, so ShowGameOverDialog already finds it true.
    GameController::levelcomplet = true;
    rw::log::debug("velto1");
    if (GameController* controller = MissionCalls::controller(world(), kWho)) controller->ShowGameOverDialog();
    // Spent even when no controller was found, so later contacts return at the test above until it
    // is set again.
    gm.hadlercollided = false;
}
