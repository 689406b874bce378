/*
 * Sorts trigger entries by tag and then by the current level in GameManager; of the levels
 * handled, only level 4 moves anything, by handing a tween request to MissionCalls.
 */
#include "game/missions/gameover_trigger.hpp"

#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace {
constexpr const char* kWho = "gameoverTrigger";
}

void gameoverTrigger::describe(rw::TypeBuilder<gameoverTrigger>& t) {
    t.check([](const gameoverTrigger& g, rw::ContractReport& report) {
        if (!MissionCalls::hasCollider(g.gameObject()))
            report.breach("is a trigger zone: needs a collider on its own object");
    });
}

void gameoverTrigger::onTriggerEnter(const rw::Contact& contact) {
    if (contact.otherTag != "velto") return;
    switch (GameManager::Instance().i_CurrentLevel) {
    case 3: case 5: case 8:
        rw::log::debug("velto");
        break;
    case 4:
        rw::log::debug("velto");
        // The vehicle is looked up at the moment of entry, and the handler returns at once while
        // the move runs on in the engine.
        MissionCalls::moveTo(engine(), SceneLookup::find(world(), "DrawCall13", kWho), "z", 460, 8);
        break;
    default:
        break;
    }
}
