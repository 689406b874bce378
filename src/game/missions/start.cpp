/*
 * Waits for the cutter to be lowered, then closes level 2's cutting stage. update watches
 * GameManager's `cut`, clears the guidance and buttons, and schedules wait, which only sets
 * `check`; the next update that sees `check` runs finishCut. The delay therefore passes through a
 * flag, and the scene changes are made in update.
 */
#include "game/missions/start.hpp"

#include "game/gameplay/camera_rig.hpp"
#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/box_collider.hpp"

namespace {
constexpr const char* kWho = "start";
}

void start::describe(rw::TypeBuilder<start>& t) {
    t.field("check", &start::check).field("arrow", &start::arrow).field("arrow1", &start::arrow1);
    t.method("wait", &start::wait);
    t.needsRef("arrow").needsRef("arrow1");
    for (const char* name : {"arrowpoint21", "down", "cut1", "machine", "Camera", "Model_Trucks_Flatbed", "cutt",
                             "2ndlevlstop"})
        t.needsObject(name);
}

void start::update() {
    // Clears a `check` that the scene may have stored as true, which would otherwise finish the
    // cut in the first frame.
    if (!m_firstFrameDone) {
        check = false;
        m_firstFrameDone = true;
    }
    rw::World& w = world();
    if (GameManager::Instance().cut) {
        HudControls::hide(w, "arrowpoint21", kWho);
        HudControls::disable(w, "down", kWho);
        HudControls::disable(w, "cut1", kWho);
        invoke("wait", 4);  // again on every such frame: the first one due sets `check`
    }
    if (check) finishCut();
}

// Undoes what reposition did at the stop: the main camera comes back and the flatbed is unfrozen.
// Clearing `up` and `check` keeps the next frame from repeating the step on old state.
void start::finishCut() {
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    gm.up = false;
    MissionCalls::turnTo(engine(), "machine", "x", -10, 0, kWho);
    CameraRig::setCameraEnabled(SceneLookup::find(w, "Camera", kWho), true, kWho);
    SceneLookup::setActive(w, arrow, false, "arrow", kWho);
    SceneLookup::setActive(w, arrow1, true, "arrow1", kWho);
    rw::GameObject* flatbed = SceneLookup::find(w, "Model_Trucks_Flatbed", kWho);
    MissionCalls::setFrozen(flatbed, false, kWho);
    check = false;
    // Switches off this very stage, found by its component name on the cutter.
    if (rw::GameObject* cutter = SceneLookup::find(w, "cutt", kWho))
        SceneLookup::setComponentEnabled(cutter, "start", false, kWho);
    if (rw::GameObject* stop = SceneLookup::find(w, "2ndlevlstop", kWho)) {
        if (auto* box = stop->getComponent<rw::BoxCollider>())
            box->setEnabled(false);
        else
            rw::log::error("{}: '2ndlevlstop' has no BoxCollider to switch off", kWho);
    }
    // Comes last, once the truck is free and the stop's box is off.
    SceneLookup::setComponentEnabled(flatbed, "down1", true, kWho);
}
