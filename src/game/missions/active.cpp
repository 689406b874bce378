/*
 * Entering the zone changes the scene at once and leaves the level's completion to a delayed call
 * of wait. The two halves share no state, so wait needs nothing from the contact that scheduled
 * it.
 */
#include "game/missions/active.hpp"

#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "platform/core/world.hpp"

namespace {
constexpr const char* kWho = "active";
}

void active::describe(rw::TypeBuilder<active>& t) {
    t.field("child", &active::child).field("child1", &active::child1).field("box1", &active::box1);
    // onTriggerEnter schedules this method by its string name, so the name here and the one in
    // invoke must stay the same.
    t.method("wait", &active::wait);
    t.needsRef("child").needsRef("child1").needsRef("box1");
    t.needsObject("arrowpoint21").needsObject("GamePlay");
    t.check([](const active& a, rw::ContractReport& report) {
        if (!MissionCalls::hasCollider(a.gameObject()))
            report.breach("is a trigger zone: needs a collider on its own object");
    });
}

void active::onTriggerEnter(const rw::Contact& contact) {
    if (contact.otherTag != "active") return;
    rw::World& w = world();
    SceneLookup::setActive(w, child, false, "child", kWho);
    SceneLookup::setActive(w, child1, true, "child1", kWho);
    HudControls::hide(w, "arrowpoint21", kWho);
    SceneLookup::setActive(w, box1, false, "box1", kWho);
    invoke("wait", 2);
}

void active::wait() { MissionCalls::completeLevel(world(), kWho); }
