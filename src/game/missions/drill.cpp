#include "game/missions/drill.hpp"

#include "game/gameplay/camera_rig.hpp"
#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/play_services.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/missions/repeattex.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/tween/tween_runner.hpp"

namespace {
constexpr const char* kWho = "drill";

// The close-up camera's turn at points "2" to "4", looking back along the site.
const rw::Vec3 kCameraEuler{-3.144f, -119.17f, 5.886f};
}  // namespace

// Points in the order they are drilled. The first two face +x on the north lane, the last two face -x on the
// south lane; the move after the first drilling carries the truck from "1" into zone "2".
const drill::Point drill::kPoints[4] = {
    {"1", {657.3f, 195.2f, -117.06f}, {0, 90, 0}, false, {0, 0, 0}, "drilling1"},
    {"2", {665.28f, 195.2f, -117.03f}, {0, 90, 0}, true, {685, 196.1f, -108.18f}, "drilling2"},
    {"3", {684, 195.2f, -125.8f}, {0, -90, 0}, true, {694.6f, 196.1f, -108.18f}, "drilling4"},
    {"4", {676, 195.2f, -125.8f}, {0, -90, 0}, true, {690.6f, 198.67f, -108.18f}, "drilling3"},
};

const char* const drill::kZoneRemoved[4] = {"point1colider", "point3colider", "point4colider", "point2colider"};

void drill::describe(rw::TypeBuilder<drill>& t) {
    t.field("camer", &drill::camer)
        .field("arrow", &drill::arrow).field("arrow1", &drill::arrow1)
        .field("arrow2", &drill::arrow2).field("arrow3", &drill::arrow3)
        .field("box", &drill::box).field("box2", &drill::box2)
        .field("check", &drill::check).field("chek1", &drill::chek1).field("check2", &drill::check2)
        .field("check3", &drill::check3).field("chek4", &drill::chek4).field("check5", &drill::check5)
        .field("i", &drill::i).field("speed1", &drill::speed1);
    t.method("wait", &drill::wait).method("arrows", &drill::arrows);
    for (const char* ref : {"camer", "arrow", "arrow1", "arrow2", "arrow3", "box", "box2"}) t.needsRef(ref);
    for (const char* name : {"left", "PauseBtn", "down", "dri", "arrowpoint11", "arrowpoint21", "Camera",
                             "CameraLevel1", "machine", "pp", "GamePlay", "Rectangle001", "Rectangle003"})
        t.needsObject(name);
    for (const Point& p : kPoints) {
        t.needsObject(p.grown);
        t.needsTag(p.tag);
    }
    for (const char* zone : kZoneRemoved) t.needsObject(zone);
    t.check([](const drill& d, rw::ContractReport& report) {
        if (d.gameObject().name() != "Model_Trucks_Flatbed")
            report.breach("belongs on the drilling truck 'Model_Trucks_Flatbed', not on '" + d.gameObject().name() + "'");
        if (!d.gameObject().getComponent("Rigidbody")) report.breach("the truck needs a Rigidbody to be held");
    });
}

void drill::contactStep(const rw::Contact& contact) {
    rw::World& w = world();
    // Whatever the zone: the swing and pause buttons and the rewarded-video offer go away while the truck
    // touches any trigger.
    HudControls::disable(w, m_swingButton, kWho);
    HudControls::hide(w, m_swingButton, kWho);
    HudControls::disable(w, m_hud.pause, kWho);
    HudControls::hide(w, m_hud.pause, kWho);
    if (GameController* controller = GameController::instance.get())
        SceneLookup::deactivateIfActive(w, controller->WatchVideoBtn);

    const Point* point = nullptr;
    for (const Point& p : kPoints)
        if (contact.otherTag == p.tag) point = &p;
    if (!point) return;
    const int index = int(point - kPoints);

    // Held on every step, so the truck cannot leave the point's zone while it touches it.
    MissionCalls::place(&gameObject(), point->position, point->euler);

    GameManager& gm = GameManager::Instance();
    switch (index) {
    case 0:
        if (!chek4) {
            CameraRig::setCameraEnabled(SceneLookup::find(w, "Camera", kWho), false, kWho);
            chek4 = true;
        }
        if (gm.b == 1 && !chek1) setUpFirst();
        break;
    case 1:
        gm.b = 1;
        if (!chek1) setUpSecond(*point);
        break;
    case 2:
        gm.b = 1;
        if (!chek1) setUpLater(*point);
        break;
    default:
        if (gm.b == 1 && !chek1) setUpLater(*point);
        break;
    }

    // The arm raised: the arrow moves from the arm button to the drill button.
    if (gm.up && !check2) {
        HudControls::hide(w, m_hud.armArrow, kWho);
        HudControls::disable(w, m_hud.armButton, kWho);
        HudControls::show(w, m_hud.drillArrow, kWho);
    } else if (gm.up && index == 0) {
        HudControls::show(w, m_hud.armArrow, kWho);
    }

    if (gm.up && GameController::drilldown && !check) startDrilling(*point);
}

void drill::drillingControls() {
    rw::World& w = world();
    HudControls::disable(w, m_hud.pause, kWho);
    HudControls::show(w, m_hud.armButton, kWho);
    HudControls::show(w, m_hud.drillButton, kWho);
    HudControls::enable(w, m_hud.armButton, kWho);
    HudControls::enable(w, m_hud.drillButton, kWho);
    repeattex::setTrackSpeed(w, 0, kWho);
    SceneLookup::setActive(w, camer, true, "camer", kWho);
    HudControls::show(w, m_hud.armArrow, kWho);
}

void drill::placeCamera(const Point& point) {
    MissionCalls::place(SceneLookup::find(world(), "CameraLevel1", kWho), point.cameraPosition, kCameraEuler);
}

void drill::setUpFirst() {
    // From here on the truck moves only by this component's placements and its tween.
    MissionCalls::setFrozen(&gameObject(), true, kWho);
    CameraRig::setVehicleControllerEnabled(&gameObject(), false, kWho);
    drillingControls();
    chek1 = true;
}

void drill::setUpSecond(const Point& point) {
    GameManager::Instance().up = false;
    drillingControls();
    placeCamera(point);
    chek1 = true;
    GameManager::Instance().b = 2;
}

void drill::setUpLater(const Point& point) {
    GameManager::Instance().up = false;
    MissionCalls::setFrozen(&gameObject(), true, kWho);
    drillingControls();
    placeCamera(point);
    chek1 = true;
}

void drill::startDrilling(const Point& point) {
    rw::World& w = world();
    if (rw::GameObject* pile = SceneLookup::find(w, point.grown, kWho))
        if (rw::TweenRunner* tweens = engine().system<rw::TweenRunner>())
            tweens->scaleTo(*pile, {{"x", 1}, {"y", 1}, {"z", 1}, {"easeType", "easeOutQuad"},
                                    {"time", kDrillingSeconds}, {"isLocal", true}});
    HudControls::hide(w, m_hud.drillArrow, kWho);
    HudControls::disable(w, m_hud.drillButton, kWho);
    MissionCalls::setParticles(w, "pp", true, kWho);
    PlayServices::setDrillSound(true);
    startRoutine(DialogTimer());
}

rw::Routine drill::DialogTimer() {
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    // At once: free the truck from this point's zone, and make the player raise the arm and switch the drill on
    // again for the next one. The drill sound stays on until this drilling ends.
    if (i >= 0 && i < 4)
        if (rw::GameObject* zone = SceneLookup::find(w, kZoneRemoved[i], kWho)) w.destroy(*zone);
    gm.up = false;
    GameController::drilldown = false;

    co_await rw::waitSeconds(kDrillingSeconds);

    MissionCalls::setParticles(w, "pp", false, kWho);
    PlayServices::setDrillSound(false);
    SceneLookup::setActive(w, camer, false, "camer", kWho);
    check = true;
    i += 1;
    afterDrilling();

    HudControls::disable(w, m_hud.armButton, kWho);
    HudControls::enable(w, m_hud.pause, kWho);
    HudControls::hide(w, m_hud.armButton, kWho);
    HudControls::hide(w, m_hud.drillButton, kWho);
    // The arm snaps back after the second and third drilling and turns back in 2 s after the first and fourth.
    MissionCalls::turnTo(engine(), "machine", "x", -10, (i == 2 || i == 3) ? 0.f : 2.f, kWho);
    moveOn();
}

void drill::afterDrilling() {
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    if (i < 1 || i > 4) return;
    check = false;
    chek1 = false;
    switch (i) {
    case 1:
        SceneLookup::setActive(w, box, true, "box", kWho);
        SceneLookup::setActive(w, arrow, false, "arrow", kWho);
        SceneLookup::setActive(w, arrow1, true, "arrow1", kWho);
        break;
    case 2:
        SceneLookup::setActive(w, arrow1, false, "arrow1", kWho);
        SceneLookup::setActive(w, arrow2, true, "arrow2", kWho);
        break;
    case 3:
        SceneLookup::setActive(w, box2, true, "box2", kWho);
        SceneLookup::setActive(w, arrow2, false, "arrow2", kWho);
        SceneLookup::setActive(w, arrow3, true, "arrow3", kWho);
        gm.b = 1;
        break;
    default:
        SceneLookup::setActive(w, arrow3, false, "arrow3", kWho);
        gm.b = 1;
        MissionCalls::completeLevel(w, kWho);
        break;
    }
}

void drill::moveOn() {
    switch (i) {
    case 1:
        repeattex::setTrackSpeed(world(), 0.3f, kWho);
        MissionCalls::moveTo(engine(), &gameObject(), "x", 669.19f, 4);
        break;
    case 2:
        invoke("wait", 3);
        MissionCalls::place(&gameObject(), kPoints[2].position, kPoints[2].euler);
        break;
    case 3:
        MissionCalls::place(&gameObject(), kPoints[3].position, kPoints[3].euler);
        break;
    default:
        break;
    }
}
