/*
 * Parks the flatbed at a fixed pose when a zone tagged "child" is entered, then brings the cutter
 * button and its arrow back and freezes the truck.
 */
#include "game/missions/down1.hpp"

#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "platform/core/world.hpp"

namespace {
constexpr const char* kWho = "down1";
}

void down1::describe(rw::TypeBuilder<down1>& t) {
    for (const char* name : {"Model_Trucks_Flatbed", "cut1", "arrowpoint21"}) t.needsObject(name);
    t.needsTag("child");
}

void down1::onTriggerEnter(const rw::Contact& contact) {
    if (contact.otherTag != "child") return;
    rw::World& w = world();
    rw::GameObject* flatbed = SceneLookup::find(w, "Model_Trucks_Flatbed", kWho);
    // The pose is fixed here, not read from the zone, so every "child" zone puts the truck in the
    // same place.
    MissionCalls::place(flatbed, {675.6f, 195.2f, -120}, {0, 94, 0});
    HudControls::enable(w, "cut1", kWho);  // its picture stays as the last stage left it
    HudControls::show(w, "arrowpoint21", kWho);
    MissionCalls::setFrozen(flatbed, true, kWho);
}
