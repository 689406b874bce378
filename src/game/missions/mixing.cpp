/*
 * Plays two pours as chains of timed steps while swinging the drum in every frame. Tag "1" leads
 * through beginPour, wait1 and wait to endPour, tag "2" through beginPour, wait2 and wait3. That
 * makes 1 + 6 = 7 s for the first pour and 1 + 5 = 6 s for the second. beginPour and endPour are
 * counterparts: engine, camera, particles and the truck's freeze are switched by the one and
 * switched back by the other, and the play HUD is hidden and restored around them.
 */
#include "game/missions/mixing.hpp"

#include "game/audio/machine_sounds.hpp"
#include "game/gameplay/camera_rig.hpp"
#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace {
constexpr const char* kWho = "mixing";
}

void mixing::describe(rw::TypeBuilder<mixing>& t) {
    t.field("camer", &mixing::camer).field("mixin", &mixing::mixin).field("mixin1", &mixing::mixin1);
    // The steps are started by name through invoke, so these names must match the strings passed
    // there and in onTriggerEnter.
    t.method("wait", &mixing::wait).method("wait1", &mixing::wait1).method("wait2", &mixing::wait2)
        .method("wait3", &mixing::wait3);
    t.needsRef("camer").needsRef("mixin").needsRef("mixin1");
    for (const char* name : {"Mixer", "Particle", "ddddd", "ddddd (1)", "Sand 3D Model (10)", "Sand 3D Model (12)",
                             "MixingCamera", kMixerTruck, "PauseBtn"})
        t.needsObject(name);
}

void mixing::update() {
    // Asked again every frame: the tweening library keeps the running swing when the same one is asked for.
    rw::GameObject* drum = world().find("Mixer");
    rw::TweenRunner* tweens = engine().system<rw::TweenRunner>();
    // The drum is looked up without SceneLookup and without kWho, so a missing drum skips the
    // frame with no error line from here, which would otherwise come once per frame.
    if (!drum || !tweens) return;
    machine_sounds::fit(*drum);
    // Swings back and forth between the starting angle and 35 degrees, 1 s each way at even speed.
    tweens->rotateTo(*drum, {{"x", 35}, {"time", 1}, {"isLocal", true}, {"looptype", "pingPong"},
                             {"easetype", "linear"}});
}

// Switches the play controls as one set. Without a controller the video button and the NGUI camera
// are left as they are, but the pause button is still switched.
void mixing::setPlayHud(bool on) {
    rw::World& w = world();
    GameController* controller = GameController::instance.get();
    if (controller) SceneLookup::setActive(w, controller->WatchVideoBtn, on, "WatchVideoBtn", kWho);
    if (on) {
        HudControls::show(w, "PauseBtn", kWho);
        HudControls::enable(w, "PauseBtn", kWho);
    } else {
        HudControls::hide(w, "PauseBtn", kWho);
        HudControls::disable(w, "PauseBtn", kWho);
    }
    if (controller) CameraRig::setCameraEnabled(w.get(controller->NGUICamera), on, kWho);
}

// Flips the engine's state instead of setting it. The calls must therefore stay paired, one in
// beginPour and one in endPour; an extra one would leave the engine in the opposite state after
// the pour.
void mixing::toggleEngine() {
    GameController* controller = GameController::instance.get();
    rw::GameObject* van = controller ? world().get(controller->van3) : nullptr;
    auto* drive = van ? van->getComponent<rw::VehicleController>() : nullptr;
    if (drive)
        drive->toggleEngine();
    else
        rw::log::error("{}: no controller's van3 with a vehicle controller to switch its engine", kWho);
}

void mixing::onTriggerEnter(const rw::Contact& contact) {
    // The two pours differ in the object removed, the truck's position and the step that follows;
    // the truck's rotation is the same.
    if (contact.otherTag == "1") {
        setPlayHud(false);
        beginPour("ddddd", {481, 195.21f, -155.12f}, "wait1");
    } else if (contact.otherTag == "2") {
        setPlayHud(false);
        beginPour("ddddd (1)", {478, 195.21f, -181}, "wait2");
    }
}

void mixing::beginPour(const char* spill, rw::Vec3 truckAt, const char* then) {
    rw::World& w = world();
    toggleEngine();
    SceneLookup::setActive(w, camer, true, "camer", kWho);
    MissionCalls::setParticles(w, "Particle", true, kWho);
    // Destroyed and not just hidden, so endPour has nothing to bring back. If the object is not
    // found, the pour goes on without this step.
    if (rw::GameObject* o = SceneLookup::find(w, spill, kWho)) w.destroy(*o);
    rw::GameObject* truck = SceneLookup::find(w, kMixerTruck, kWho);
    // Frozen before it is placed, so that physics does not move the truck off its pose during the
    // pour; endPour releases it.
    MissionCalls::setFrozen(truck, true, kWho);
    MissionCalls::place(truck, truckAt, {0, 180, 0});
    invoke(then, 1);
}

void mixing::wait1() {
    rw::World& w = world();
    SceneLookup::setActive(w, mixin, true, "mixin", kWho);
    if (rw::GameObject* sand = SceneLookup::find(w, "Sand 3D Model (10)", kWho))
        if (rw::TweenRunner* tweens = engine().system<rw::TweenRunner>()) {
            machine_sounds::fit(*sand);
            tweens->moveTo(*sand, {{"y", 3.65f}, {"time", 10}, {"isLocal", true}});
        }
    // The pour ends 6 s from here, although the sand's tween is given 10 s. endPour does not stop
    // the tween, so the sand has time left to move after the player is back in control.
    invoke("wait", 6);
    rw::log::debug("anim 2 is over");
}

void mixing::wait2() {
    rw::World& w = world();
    SceneLookup::setActive(w, mixin1, true, "mixin1", kWho);
    rw::log::debug("anim 3 is over");
    if (rw::GameObject* sand = SceneLookup::find(w, "Sand 3D Model (12)", kWho))
        if (rw::TweenRunner* tweens = engine().system<rw::TweenRunner>()) {
            machine_sounds::fit(*sand);
            tweens->moveTo(*sand, {{"y", 3.3f}, {"time", 10}, {"isLocal", true}});
        }
    // One second shorter than the first pour, again before the sand's 10 s are over.
    invoke("wait3", 5);
}

// Shared ending of both pours. It must undo what beginPour and setPlayHud(false) did, so a switch
// added at the start needs its counterpart here.
void mixing::endPour() {
    rw::World& w = world();
    MissionCalls::setFrozen(w, kMixerTruck, false, kWho);
    MissionCalls::setParticles(w, "Particle", false, kWho);
    SceneLookup::setActive(w, camer, false, "camer", kWho);
    setPlayHud(true);
    toggleEngine();
}

void mixing::wait() {
    // The step that sets this ending apart from wait3: "MixingCamera" gets a new local pose before
    // the shared ending runs.
    MissionCalls::place(SceneLookup::find(world(), "MixingCamera", kWho), {-68, 7.5f, -45.5f}, {0, -90, 0});
    endPour();
}

void mixing::wait3() { endPour(); }
