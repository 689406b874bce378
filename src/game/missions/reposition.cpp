/*
 * Holds the flatbed at the stop and moves the guidance arrow on once the shared `up` flag is set.
 * Enter and stay contacts both run the same step, which keeps no memory of earlier ones, so its
 * calls are repeated for as long as the contact lasts.
 */
#include "game/missions/reposition.hpp"

#include "game/gameplay/camera_rig.hpp"
#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/missions/repeattex.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/log.hpp"

namespace {
constexpr const char* kWho = "reposition";
}

void reposition::describe(rw::TypeBuilder<reposition>& t) {
    t.field("camer", &reposition::camer);
    t.needsRef("camer");
    for (const char* name : {"Camera", "arrowpoint11", "arrowpoint21", "Model_Trucks_Flatbed"}) t.needsObject(name);
}

void reposition::contactStep(const rw::Contact& contact) {
    rw::World& w = world();
    if (contact.otherTag == "stop") {
        CameraRig::setCameraEnabled(SceneLookup::find(w, "Camera", kWho), false, kWho);
        SceneLookup::setActive(w, camer, true, "camer", kWho);
        HudControls::show(w, "arrowpoint11", kWho);
        rw::GameObject* flatbed = SceneLookup::find(w, "Model_Trucks_Flatbed", kWho);
        MissionCalls::setFrozen(flatbed, true, kWho);
        repeattex::setTrackSpeed(w, 0, kWho);
        // Repeated on each contact step with the stop, so the flatbed returns to this exact pose.
        MissionCalls::place(flatbed, {660.3f, 195.2f, -117.06f}, {0, 90, 0});
    }
    // Must come after the stop block: with both true in one step, the arrow shown above is hidden
    // again here.
    if (GameManager::Instance().up) {
        rw::log::debug("ddd");
        HudControls::hide(w, "arrowpoint11", kWho);
        HudControls::show(w, "arrowpoint21", kWho);
    }
}
