/*
 * Shows the arm button and its hint to a vehicle with the right tag, and switches the load on once
 * the arm flag is up. Entry and stay share one step that reads the flag afresh, so no progress is
 * stored here. Leaving takes back the button and arrow, but not the load.
 */
#include "game/missions/arm_button_zone.hpp"

#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "platform/core/world.hpp"

namespace {
constexpr const char* kWho = "ArmButtonZone";
constexpr const char* kArmButton = "down";
}  // namespace

void ArmButtonZone::describe(rw::TypeBuilder<ArmButtonZone>& t) {
    t.field("hint", &ArmButtonZone::hint).field("load", &ArmButtonZone::load)
        .field("vehicleTag", &ArmButtonZone::vehicleTag);
    // `load` is not demanded, since step() accepts a missing one.
    t.needsRef("hint").needsObject(kArmButton);
    t.check([](const ArmButtonZone& z, rw::ContractReport& report) {
        if (!MissionCalls::hasCollider(z.gameObject()))
            report.breach("is a trigger zone: needs a collider on its own object");
    });
}

void ArmButtonZone::step(const rw::Contact& contact) {
    if (contact.otherTag != vehicleTag) return;
    rw::World& w = world();
    // Every step, as the machine stages do: a pause puts the button's picture away, play brings it back here.
    HudControls::show(w, kArmButton, kWho);
    HudControls::enable(w, kArmButton, kWho);
    if (rw::GameObject* arrow = w.get(hint)) HudControls::setRendererShown(*arrow, !GameController::down1);
    if (!GameController::down1) return;
    // Reached on every later step too, so a load already active is left alone.
    rw::GameObject* carried = w.get(load);
    if (carried && !carried->activeSelf()) carried->setActive(true);
}

void ArmButtonZone::onTriggerExit(const rw::Contact& contact) {
    if (contact.otherTag != vehicleTag) return;
    rw::World& w = world();
    // Leaving with the flag still down would otherwise strand the arrow on screen.
    if (rw::GameObject* arrow = w.get(hint)) HudControls::setRendererShown(*arrow, false);
    HudControls::hide(w, kArmButton, kWho);
    HudControls::disable(w, kArmButton, kWho);
}
