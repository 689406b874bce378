/*
 * Runs the unloading as a sequence spread over contact steps, with flags marking the stages
 * already done. contactStep first parks the vehicle (`chek4`), then waits for the shared `dum`
 * flag and calls unload once (`check9`). unload frees the load and schedules wait, which completes
 * the level.
 */
#include "game/missions/truckdown.hpp"

#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace {
constexpr const char* kWho = "truckdown";
constexpr int kUnloadMarker = 11;
}  // namespace

void truckdown::describe(rw::TypeBuilder<truckdown>& t) {
    t.field("camer1", &truckdown::camer1).field("check3", &truckdown::check3).field("chek4", &truckdown::chek4)
        .field("check5", &truckdown::check5).field("check9", &truckdown::check9)
        .field("pos", &truckdown::pos).field("rot", &truckdown::rot);
    // unload schedules this method by the name "wait", so the two strings must stay the same.
    t.method("wait", &truckdown::wait);
    t.needsRef("camer1");
    for (const char* name : {kVehicle, "dumb", "arrowpoint11", "rock99", "tech", "GamePlay"}) t.needsObject(name);
    t.needsTag("Mission6");
}

void truckdown::contactStep(const rw::Contact& contact) {
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    check3 = true;
    if (!check9) {
        if (contact.otherTag == "Mission6") {
            // Held on every such step, so the vehicle stays put while the tipper works.
            rw::GameObject* vehicle = SceneLookup::find(w, kVehicle, kWho);
            // Position is local but rotation is world, matching how `pos` and `rot` are declared;
            // swapping either call would misplace a vehicle under a transformed parent.
            if (vehicle) {
                vehicle->setLocalPosition(pos);
                vehicle->setEulerAngles(rot);
            }
            // One-time part of the parking: later steps only repeat the pose above, so the button
            // and camera are not switched on again each step.
            if (!chek4) {
                MissionCalls::setFrozen(vehicle, true, kWho);
                HudControls::show(w, "dumb", kWho);
                HudControls::enable(w, "dumb", kWho);
                HudControls::setMarkerHidden(w, kUnloadMarker, true, kWho);
                SceneLookup::setActive(w, camer1, true, "camer1", kWho);
                HudControls::show(w, "arrowpoint11", kWho);
                chek4 = true;
            }
        }
        // Tested apart from the tag, and in the same step as the parking if `dum` is already set.
        if (gm.dum) unload();
    }
    // Outside the `check9` test, so these two are set again on every contact step, even after the
    // unloading has begun.
    SceneLookup::setActive(w, gm.go_Level11, true, "go_Level11", kWho);
    SceneLookup::setActive(w, gm.go_Level1, false, "go_Level1", kWho);
}

void truckdown::unload() {
    rw::World& w = world();
    HudControls::hide(w, "arrowpoint11", kWho);
    if (rw::GameObject* load = SceneLookup::find(w, "rock99", kWho)) {
        // A load the scene already gave a frozen body is let go instead of getting a second body.
        if (auto* body = load->getComponent<rw::Rigidbody>())
            body->setKinematic(false);
        else
            load->addComponent<rw::Rigidbody>();
    }
    invoke("wait", 1);
    // Stops both the holding of the vehicle's pose and a second unload, which would schedule wait
    // again.
    check9 = true;
}

// Only the collider step depends on "tech": when the object or its box is absent, the level still
// completes.
void truckdown::wait() {
    rw::World& w = world();
    if (rw::GameObject* tech = SceneLookup::find(w, "tech", kWho)) {
        if (auto* box = tech->getComponent<rw::BoxCollider>())
            box->setEnabled(false);
        else
            rw::log::error("{}: 'tech' has no BoxCollider to switch off", kWho);
    }
    MissionCalls::completeLevel(w, kWho);
}
