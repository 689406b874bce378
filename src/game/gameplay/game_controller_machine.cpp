// The machine buttons: each flips a flag of the game state record (or a class-wide flag) and turns one moving
// part of the machine towards a target angle; and the per-frame work: the drill spin and the countdown's end.
#include "game/audio/machine_sounds.hpp"
#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/play_services.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/tween/tween_runner.hpp"

namespace {
constexpr const char* kWho = "GameController";
}

// The completion travels as a method name aimed at this controller's object, which is how `up1`
// and `up2` get called on arrival. When the part or the tween system is missing nothing turns, yet
// flags the caller has already flipped stay flipped.
void GameController::turnPart(std::string_view part, const char* axis, float degrees, float seconds,
                              const char* oncomplete) {
    rw::GameObject* o = find(part);
    rw::TweenRunner* tweens = engine().system<rw::TweenRunner>();
    if (!o || !tweens) return;
    machine_sounds::fit(*o);
    rw::TweenArgs args{{axis, degrees}, {"easeType", "easeOutQuad"}, {"time", seconds}, {"isLocal", true}};
    if (oncomplete) {
        args.push_back({"oncomplete", oncomplete});
        args.push_back({"oncompletetarget", gameObject()});
    }
    tweens->rotateTo(*o, args);
}

void GameController::up() {
    GameManager& gm = GameManager::Instance();
    // Set ahead of the level 6 exit, so a press there still records the button although no part
    // turns.
    down1 = true;
    if (gm.i_CurrentLevel == 6) return;
    if (gm.up) {
        gm.up = false;
        down1 = false;
        turnPart("machine", "x", -10, 2, "up2");
    } else if (gm.i_CurrentLevel == 2) {
        // Level 2's drilling waits for the arm to arrive before it counts as raised.
        turnPart("machine", "x", 18, 2, "up1");
    } else {
        turnPart("machine", "x", 12, 2, "up1");
        gm.up = true;
    }
}

// Level 2 relies on this call to set the flag once the 2 s turn ends; a press before then starts
// the raise again instead of lowering.
void GameController::up1() { GameManager::Instance().up = true; }
void GameController::up2() { GameManager::Instance().up = false; }

void GameController::down() {
    GameManager& gm = GameManager::Instance();
    // Flipped before the angle is chosen, so the flag names the position being turned to: from
    // false, one press heads for -15, the next for 10.
    gm.down = !gm.down;
    turnPart("Drill", "x", gm.down ? -15.f : 10.f, 2, nullptr);
}

void GameController::cut() {
    GameManager& gm = GameManager::Instance();
    gm.cut = !gm.cut;
    turnPart("cutt", "x", gm.cut ? 30.f : -40.f, 2, nullptr);
}

void GameController::dumb1() {
    GameManager& gm = GameManager::Instance();
    if (gm.i_CurrentLevel != 6) return;
    if (!gm.dum) rw::log::debug("1111");
    gm.dum = !gm.dum;
    turnPart("truckbody1", "x", gm.dum ? -120.f : -90.f, 0.1f, nullptr);
    // Sounds only on the way to -120, not on the return to -90.
    if (gm.dum)
        if (rw::GameObject* body = find("truckbody1")) machine_sounds::tip(*body);
}

// Starting with `right` false and `a` 1, four presses turn the part to 75, 0, -75 and 0, and then
// the cycle repeats. `a` tells the two stops at 0 apart: 1 leads on to -75, 2 ends the cycle.
void GameController::left1() {
    GameManager& gm = GameManager::Instance();
    float target = 0;
    if (!gm.right) {
        gm.right = true;
        gm.left = true;
        target = 75;
    } else if (!gm.left) {
        gm.left = true;
        gm.a = 2;
        target = -75;
    } else if (gm.a == 1) {
        gm.left = false;
    } else {
        gm.right = false;
        gm.a = 1;
    }
    turnPart("Excavator", "y", target, 4, nullptr);
}

void GameController::drill() {
    if (!drilldown) {
        drilldown = true;
        rw::log::debug("enter");
    } else {
        drilldown = false;
    }
}

void GameController::hideControls() { startRoutine(hideWheel()); }

rw::Routine GameController::hideWheel() { co_await rw::waitSeconds(0.2); }

void GameController::update() {
    GameManager& gm = GameManager::Instance();
    if (drilldown) {
        // Flips every frame, so `speed1` alternates between 1000 and 0: with steady 0.02 s frames
        // the bit turns 20 degrees, then none, averaging 500 degrees per second.
        gm.drill = !gm.drill;
        if (gm.drill) rw::log::debug("aye");
        speed1 = gm.drill ? 1000.f : 0.f;
        // Reported once per scene: a missing bit would otherwise fill the log every frame.
        rw::GameObject* bit = world().find("drill");
        if (bit) {
            // Multiplying on the right adds the step about the bit's own y axis, whatever its
            // current tilt.
            bit->setLocalRotation(bit->localRotation() *
                                  rw::quatFromEulerDegrees({0, speed1 * engine().time().deltaTime, 0}));
        } else if (!m_reportedNoDrillBit) {
            m_reportedNoDrillBit = true;
            rw::log::error("{}: no active object 'drill' in the scene", kWho);
        }
        PlayServices::setDrillSound(true);
    }
    // Both flags are spent even when a running cutscene makes the dialog call return early, so
    // that game over is dropped, not postponed.
    if (gm.b_IsGameOver && ontime) {
        ShowGameOverDialog();
        gm.b_IsGameOver = false;
        ontime = false;
    }
}
