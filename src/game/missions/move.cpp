/*
 * Starts the slides of a level's cement trucks when a contact tagged "velto1" enters the zone. The
 * level is read at that moment, and its list of slides goes entry by entry to
 * MissionCalls::moveTo. Nothing records that the slides have started, so a later entry issues the
 * same calls again.
 */
#include "game/missions/move.hpp"

#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace {
constexpr const char* kWho = "move";
}

void move::describe(rw::TypeBuilder<move>& t) {
    t.check([](const move& m, rw::ContractReport& report) {
        if (!MissionCalls::hasCollider(m.gameObject()))
            report.breach("is a trigger zone: needs a collider on its own object");
    });
}

std::vector<move::Slide> move::slidesOf(int level) {
    switch (level) {
    case 3: return {{"Cement_Truck", "x", -425.57f, 4}};
    case 6: return {{"Cement_Truck2", "x", 7, 2.7f}};
    case 7: return {{"Cement_Truck4", "z", 193, 1.5f}, {"Cement_Truck1", "z", 345.4f, 1.5f}};
    case 8: return {{"Cement_Truck6", "z", -109, 1.1f}, {"Cement_Truck5", "z", 48, 1.1f}};
    // These four levels share one slide, the same truck and target as level 7's second entry but
    // over 4 instead of 1.5.
    case 1: case 2: case 4: case 5: return {{"Cement_Truck1", "z", 345.4f, 4}};
    default: return {};
    }
}

void move::onTriggerEnter(const rw::Contact& contact) {
    if (contact.otherTag != "velto1") return;
    rw::log::debug("velto");
    const int level = GameManager::Instance().i_CurrentLevel;
    if (level == 1 || level == 2 || level == 4 || level == 5) rw::log::debug("velto333");
    for (const Slide& s : slidesOf(level))
        MissionCalls::moveTo(engine(), SceneLookup::find(world(), s.object, kWho), s.axis, s.target, s.seconds);
}
