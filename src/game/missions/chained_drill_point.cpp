#include "game/missions/chained_drill_point.hpp"

#include <string>

#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/missions/repeattex.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"

namespace {
using Link = ChainedDrillPoint::Link;
using HandOver = ChainedDrillPoint::HandOver;
using Release = ChainedDrillPoint::Release;
using Putaway = ChainedDrillPoint::Putaway;
using Shape = ChainedDrillPoint::Shape;
using GM = GameManager;

// Where the arm rests once a point is done with it.
constexpr float kArmRestDegrees = -25;
constexpr float kArmTurnSeconds = 2;
}  // namespace

// Both shapes drive the same members; the names differ so that an error line shows the field as
// the scene spells it.
const ChainedDrillPoint::FieldNames& ChainedDrillPoint::fieldNames(Shape shape) {
    static const FieldNames a{"camer1", "rocked", "rocks", "check3", "chek4", "check5"};
    static const FieldNames b{"camer", "rock", "rock1", "check", "chek1", "check2"};
    return shape == Shape::A ? a : b;
}

// The five chains in the order they are driven. The first point of each is enabled by the scene and needs `b`
// at 1, except chain 1, which waits for `b` 2.
const Link ChainedDrillPoint::kChains[14] = {
    {"drill2", 1, Shape::A, "Mission1", 2, 1, HandOver{3, &GM::go_Level12, "go_Level12", "drill3", 2, Release::R1}, {}},
    {"drill3", 1, Shape::A, "Mission2", 3, 2, std::nullopt,
     {.hasLatch = true, .latchStopsContacts = true, .completionSetsLatch = true}},

    {"drill4", 2, Shape::B, "Mission3", 1, 3, HandOver{2, &GM::go_Level21, "go_Level21", "drill5", 4, Release::R2}, {}},
    {"drill5", 2, Shape::A, "Mission31", 2, 4, std::nullopt, {}},

    {"drill7", 3, Shape::B, "Mission32", 1, 5, HandOver{2, &GM::go_Level31, "go_Level31", "drill6", 6, Release::R1}, {}},
    {"drill6", 3, Shape::A, "Mission33", 2, 6, std::nullopt, {}},

    {"drill8", 4, Shape::B, "Mission4", 1, 7, HandOver{2, &GM::go_Level41, "go_Level41", "drill9", 8, Release::R1}, {}},
    {"drill9", 4, Shape::A, "Mission41", 2, 8, HandOver{3, &GM::go_Level42, "go_Level42", "drill10", 9, Release::R1},
     {.finishedByWait1 = true}},
    {"drill10", 4, Shape::A, "Mission42", 3, 9, std::nullopt,
     {.hasLatch = true, .completionSetsLatch = true, .finishedArmHidesDri = true}},

    {"drill12", 5, Shape::B, "Mission7", 1, 12, HandOver{2, &GM::go_Level71, "go_Level71", "drill11", 13, Release::R2},
     {}},
    {"drill11", 5, Shape::A, "Mission71", 2, 13, HandOver{3, &GM::go_Level72, "go_Level72", "drill13", 14, Release::R1},
     {}},
    // From here on "down" and "dri" stay usable: drill13 only hides "down" and re-enables "dri", and the last two
    // points only show and hide the two buttons.
    {"drill13", 5, Shape::A, "Mission72", 3, 14, HandOver{4, &GM::go_Level73, "go_Level73", "drill14", 15, Release::R2},
     {.hasLatch = true, .latchStopsContacts = true, .armPutsDownAway = Putaway::Hide, .routineEndRearmsDrill = true}},
    {"drill14", 5, Shape::B, "Mission73", 4, 15, HandOver{5, &GM::go_Level74, "go_Level74", "drill15", 16, Release::R1},
     {.setUpEnablesButtons = false, .armPutsDownAway = Putaway::Hide, .startPutsDriAway = Putaway::Hide}},
    {"drill15", 5, Shape::A, "Mission74", 5, 16, std::nullopt,
     {.setUpEnablesButtons = false,
      .armPutsDownAway = Putaway::Hide,
      .startPutsDriAway = Putaway::Hide,
      .finishedArmHidesDri = true}},
};

// Null for a name that has no row in the table.
const Link* ChainedDrillPoint::find(std::string_view name) {
    for (const Link& l : kChains)
        if (name == l.name) return &l;
    return nullptr;
}

// The name must be in kChains, since the result is dereferenced unchecked.
ChainedDrillPoint::ChainedDrillPoint(std::string_view name) : m_link(*find(name)) {}

namespace {
void putAway(rw::World& w, rw::FoundByName& button, Putaway how, std::string_view who) {
    if (how == Putaway::Hide)
        HudControls::hide(w, button, who);
    else
        HudControls::disable(w, button, who);
}
}  // namespace

void ChainedDrillPoint::checkScene(const ChainedDrillPoint& point, rw::ContractReport& report) {
    const rw::GameObject& truck = point.gameObject();
    if (truck.name() != "Model_Trucks_Flatbed")
        report.breach("belongs on the drilling truck 'Model_Trucks_Flatbed', not on '" + truck.name() + "'");
    if (!truck.getComponent("Rigidbody")) report.breach("the truck needs a Rigidbody to be held");
    // handOver enables the next point by type name on this same truck, so it has to be there
    // already.
    if (const auto& h = point.m_link.handOver; h && !truck.getComponent(h->next))
        report.breach(std::string("hands over to '") + h->next + "', which is not on '" + truck.name() + "'");
}

void ChainedDrillPoint::contactStep(const rw::Contact& contact) {
    const Quirks& q = m_link.quirks;
    if (q.latchStopsContacts && check9) return;
    if (contact.otherTag != m_link.zoneTag) return;

    // A point reached before its turn does nothing, not even hold the truck: raising the arm or drilling there
    // would skip the points still to come before it, and holding it would pin the truck in a zone it only
    // crossed, for good.
    GameManager& gm = GameManager::Instance();
    if (!setUp && gm.b != m_link.arrivalB) return;

    // From its set-up on, held on every step, so the truck cannot leave the zone while this point exists.
    gameObject().setLocalPosition(pos);
    gameObject().setEulerAngles(rot);
    if (!setUp) arrive();

    if (gm.up) armReaction();
    if (finished) {
        if (isLast())
            complete();
        else
            handOver();
    }
    if (GameController::drilldown && gm.up && !drilled && !m_drilling) startDrilling();
}

void ChainedDrillPoint::arrive() {
    rw::World& w = world();
    const std::string& who = type().name;
    MissionCalls::setFrozen(&gameObject(), true, who);
    HudControls::disable(w, m_hud.pause, who);
    HudControls::show(w, m_hud.armButton, who);
    HudControls::show(w, m_hud.drillButton, who);
    if (m_link.quirks.setUpEnablesButtons) {
        HudControls::enable(w, m_hud.armButton, who);
        HudControls::enable(w, m_hud.drillButton, who);
    }
    HudControls::setMarkerHidden(w, m_link.arrivalMarker, true, who);
    repeattex::setTrackSpeed(w, 0, who);
    SceneLookup::setActive(w, camera, true, fieldNames(m_link.shape).camera, who);
    HudControls::show(w, m_hud.armArrow, who);
    setUp = true;
}

void ChainedDrillPoint::armReaction() {
    rw::World& w = world();
    const std::string& who = type().name;
    if (!finished) {
        // The arrow moves from the arm button to the drill button.
        HudControls::hide(w, m_hud.armArrow, who);
        putAway(w, m_hud.armButton, m_link.quirks.armPutsDownAway, who);
        HudControls::show(w, m_hud.drillArrow, who);
    } else if (m_link.quirks.finishedArmHidesDri) {
        HudControls::hide(w, m_hud.drillButton, who);
    }
}

// Requires a row with a hand-over, which contactStep ensures by sending last points to complete.
// The flag is needed because contacts keep coming for about 3 s, until destroy removes this point.
void ChainedDrillPoint::handOver() {
    if (m_handedOver) return;
    m_handedOver = true;
    rw::World& w = world();
    const std::string& who = type().name;
    const HandOver& h = *m_link.handOver;
    GameManager& gm = GameManager::Instance();
    gm.b = h.nextB;
    SceneLookup::setActive(w, gm.*h.group, true, h.groupName, who);
    gm.i = h.nextB;
    // wait comes after 2 s and destroy 1 s later. The routine's wait2 is due 2 s after drilling
    // ends, so it runs before the removal; a shorter delay could drop it and leave the pause
    // button disabled.
    invoke("wait", 2);
    // The next point is enabled while this one still exists; their different zone tags keep their
    // contacts apart.
    SceneLookup::setComponentEnabled(&gameObject(), h.next, true, who);
    HudControls::setMarkerHidden(w, m_link.arrivalMarker, true, who);
    HudControls::setMarkerHidden(w, h.nextMarker, false, who);
}

void ChainedDrillPoint::complete() {
    // Another stage moved `b` on meanwhile: this point no longer ends the level.
    if (GameManager::Instance().b != m_link.arrivalB) return;
    if (m_link.quirks.completionSetsLatch) check9 = true;
    // Removed first, so no further contact step can complete the level twice. The truck is not
    // unfrozen here, because release is not called.
    removeSelf();
    putDrillingAway();
    MissionCalls::completeLevel(world(), type().name);
}

void ChainedDrillPoint::startDrilling() {
    rw::World& w = world();
    const std::string& who = type().name;
    HudControls::hide(w, m_hud.drillArrow, who);
    putAway(w, m_hud.drillButton, m_link.quirks.startPutsDriAway, who);
    MissionCalls::setParticles(w, "pp", true, who);
    m_drilling = true;
    startRoutine(DialogTimer());
}

rw::Routine ChainedDrillPoint::DialogTimer() {
    co_await rw::waitSeconds(kDrillingSeconds);

    rw::World& w = world();
    const std::string& who = type().name;
    const FieldNames& n = fieldNames(m_link.shape);
    const Quirks& q = m_link.quirks;
    SceneLookup::setActive(w, rock, false, n.rock, who);
    SceneLookup::setActive(w, rocks, true, n.rocks, who);
    MissionCalls::setParticles(w, "pp", false, who);
    // Every drilling that started succeeds, whatever became of the drill switch meanwhile: a second tap on the
    // drill button during the drilling must not leave the point unfinished with the truck held for good.
    if (!q.finishedByWait1) finished = true;
    invoke("wait1", 1);
    if (q.routineEndRearmsDrill && GameController::drilldown) {
        HudControls::show(w, m_hud.drillArrow, who);
        HudControls::enable(w, m_hud.drillButton, who);
    }
    SceneLookup::setActive(w, camera, false, n.camera, who);
    if (isLast()) {
        GameManager& gm = GameManager::Instance();
        SceneLookup::setActive(w, gm.go_Level11, true, "go_Level11", who);
        SceneLookup::setActive(w, gm.go_Level1, false, "go_Level1", who);
    }
    drilled = true;
    m_drilling = false;
}

// R1 frees the truck here, 2 s after the hand-over; R2 keeps it frozen for one more second, until
// destroy.
void ChainedDrillPoint::wait() {
    if (!m_link.handOver) return;
    if (m_link.handOver->release == Release::R1) release();
    invoke("destroy", 1);
}

void ChainedDrillPoint::wait1() {
    // A last point schedules no wait2, so it does not enable the pause button itself.
    if (isLast()) return;
    invoke("wait2", 1);
    if (m_link.quirks.finishedByWait1) finished = true;
}

void ChainedDrillPoint::wait2() { HudControls::enable(world(), m_hud.pause, type().name); }

void ChainedDrillPoint::destroy() {
    if (!m_link.handOver) return;
    removeSelf();
    // Still valid after removeSelf: this is a direct call, and the component exists until the end
    // of the frame.
    if (m_link.handOver->release == Release::R2) release();
}

void ChainedDrillPoint::release() {
    MissionCalls::setFrozen(&gameObject(), false, type().name);
    putDrillingAway();
}

void ChainedDrillPoint::putDrillingAway() {
    rw::World& w = world();
    const std::string& who = type().name;
    HudControls::hide(w, m_hud.armButton, who);
    HudControls::hide(w, m_hud.drillButton, who);
    MissionCalls::turnTo(engine(), "machine", "x", kArmRestDegrees, kArmTurnSeconds, who);
    GameManager::Instance().up = false;
    GameController::stopDrill();
}

// Takes effect at the end of the frame; from now on no contact, delayed call or routine of this point runs.
void ChainedDrillPoint::removeSelf() { world().destroy(*this); }
