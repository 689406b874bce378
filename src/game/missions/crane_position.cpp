/*
 * Parks the flatbed at a trigger zone and leads the player through the arm, cutter and swing
 * controls. Every contact goes through contactStep, which parks once, guarded by stopTrigger, and
 * then moves the guidance step i on by reading the control flags in GameManager. The last two
 * steps run on time instead: contactStep schedules wait and wait2, and wait itself sets the step
 * to 6.
 */
#include "game/missions/crane_position.hpp"

#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/missions/repeattex.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/world.hpp"

namespace {
constexpr const char* kWho = "cranePosition";
constexpr int kCraneMarker = 10;
}  // namespace

void cranePosition::describe(rw::TypeBuilder<cranePosition>& t) {
    t.field("pos", &cranePosition::pos).field("rot", &cranePosition::rot)
        .field("stopTrigger", &cranePosition::stopTrigger).field("camer", &cranePosition::camer)
        .field("i", &cranePosition::i);
    t.method("wait", &cranePosition::wait).method("wait2", &cranePosition::wait2);
    t.needsRef("camer");
    for (const char* name : {"PauseBtn", "down", "cut1", "left", "Model_Trucks_Flatbed", "arrowpoint11",
                             "arrowpoint21", "arrowpoint31", "Arrow4"})
        t.needsObject(name);
    t.check([](const cranePosition& c, rw::ContractReport& report) {
        if (!MissionCalls::hasCollider(c.gameObject()))
            report.breach("is a trigger zone: needs a collider on its own object");
    });
}

void cranePosition::park() {
    rw::World& w = world();
    SceneLookup::setActive(w, camer, true, "camer", kWho);
    // The guidance can move on before the parking, since other colliders drive it too; the marker
    // is hidden only while it is still at step 1.
    if (i == 1) HudControls::setMarkerHidden(w, kCraneMarker, true, kWho);
    HudControls::disable(w, "PauseBtn", kWho);
    for (const char* button : {"down", "cut1", "left"}) HudControls::show(w, button, kWho);
    for (const char* button : {"down", "cut1", "left"}) HudControls::enable(w, button, kWho);
    rw::GameObject* flatbed = SceneLookup::find(w, "Model_Trucks_Flatbed", kWho);
    if (flatbed) {
        flatbed->setLocalPosition(pos);
        flatbed->setEulerAngles(rot);
    }
    repeattex::setTrackSpeed(w, 0, kWho);
    // Kinematic from here on: nothing releases it, so it stays where it was parked.
    MissionCalls::setFrozen(flatbed, true, kWho);
    HudControls::show(w, "arrowpoint11", kWho);
    stopTrigger = true;
}

void cranePosition::contactStep(const rw::Contact& contact) {
    // Only the collider named "Colliders" can park the truck, and stopTrigger, set at the end of
    // park, keeps later contacts from repeating it.
    if (contact.otherName == "Colliders" && !stopTrigger) park();

    // One row per call, whichever collider it is: raise the arm, lower the cutter, lower the arm, swing.
    rw::World& w = world();
    const GameManager& gm = GameManager::Instance();
    // At most one step is taken per contact. If the arm is already up when the truck parks, the
    // arrow that park has just shown is hidden again in the same call.
    switch (i) {
    case 1:
        if (!gm.up) break;
        HudControls::hide(w, "arrowpoint11", kWho);
        HudControls::show(w, "arrowpoint21", kWho);
        i = 2;
        break;
    case 2:
        if (!gm.cut) break;
        HudControls::hide(w, "arrowpoint21", kWho);
        HudControls::show(w, "arrowpoint11", kWho);
        i = 3;
        break;
    case 3:
        // Waits for the arm to come down again, so the flag raised for step 1 must have been
        // cleared.
        if (gm.up) break;
        HudControls::hide(w, "arrowpoint11", kWho);
        HudControls::show(w, "arrowpoint31", kWho);
        i = 4;
        break;
    case 4:
        if (!gm.left) break;
        HudControls::hide(w, "arrowpoint31", kWho);
        HudControls::show(w, "Arrow4", kWho);
        i = 5;
        break;
    case 5:
        // The step stays at 5 until wait runs 2 s later and sets it to 6; a further contact is
        // then needed to schedule wait2, which hides this arrow after 3 s.
        invoke("wait", 2);
        HudControls::show(w, "arrowpoint21", kWho);
        break;
    case 6:
        invoke("wait2", 3);
        break;
    default:
        break;
    }
}

void cranePosition::wait() {
    HudControls::hide(world(), "Arrow4", kWho);
    i = 6;
}

void cranePosition::wait2() { HudControls::hide(world(), "arrowpoint21", kWho); }
