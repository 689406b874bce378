/*
 * Turns the vehicle's entry into a tagged zone into a stage change of the current level.
 * onTriggerEnter looks up the zone's name and the level with rowFor and calls the member function
 * stored in the matching row. Those functions work on shared state: the GameManager's object
 * groups, the time scale, the HUD and the vehicle's body. Levels 1 to 3 have handlers of their
 * own, level 3 in two stages, while levels 4 to 8 end through finishLevel.
 */
#include "game/missions/mission_zone_handler.hpp"

#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/arrow_handler.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/sprites/hud_marker_manager.hpp"

namespace {
constexpr const char* kWho = "MissionZoneHandler";
// Names of scene objects, to be kept letter for letter: the road truck and the mixer truck differ
// just by the ending " (1)".
constexpr const char* kFlatbed = "Model_Trucks_Flatbed";
constexpr const char* kRoadTruck = "Model_Trucks_Flatbed 3";
constexpr const char* kMixerTruck = "Model_Trucks_Flatbed 3 (1)";
constexpr const char* kCar = "Model_Cars_SUV 1";

/// Where the flatbed is put at levels 1 and 2's first zone: the first drilling point's holding pose.
const rw::Vec3 kFlatbedPosition{657.3f, 195.2f, -117.06f};
const rw::Vec3 kFlatbedEuler{0, 90, 0};

// Maps a level to its object group. The array is filled from the GameManager on each call, so it
// reflects the current references. Level 3 reads groups[2], which is go_Level3; a level outside 1
// to 8 gives an empty reference instead of reading past the array.
rw::ObjectRef levelGroup(int level) {
    const GameManager& gm = GameManager::Instance();
    const rw::ObjectRef groups[] = {gm.go_Level1, gm.go_Level2, gm.go_Level3, gm.go_Level4,
                                    gm.go_Level5, gm.go_Level6, gm.go_Level7, gm.go_Level8};
    return level >= 1 && level <= 8 ? groups[level - 1] : rw::ObjectRef{};
}
}  // namespace

const std::vector<MissionZoneHandler::Row>& MissionZoneHandler::rows() {
    // Built once, on the first call. Level 3 has two rows, one for each of its stages.
    static const std::vector<Row> table = {
        {"Collider1", 1, &MissionZoneHandler::collider1},   {"Collider2", 2, &MissionZoneHandler::collider2},
        {"Collider3", 3, &MissionZoneHandler::collider3},   {"Collider31", 3, &MissionZoneHandler::collider31},
        {"Collider4", 4, &MissionZoneHandler::collider4},   {"Collider5", 5, &MissionZoneHandler::collider5},
        {"Collider6", 6, &MissionZoneHandler::collider6},   {"Collider7", 7, &MissionZoneHandler::collider7},
        {"Collider8", 8, &MissionZoneHandler::collider8},
    };
    return table;
}

const MissionZoneHandler::Row* MissionZoneHandler::rowFor(const std::string& zone, int level) {
    // Name and level must both match: "Collider5" entered during level 4 finds no row, so zones of
    // other levels stay without effect.
    for (const Row& row : rows())
        if (zone == row.zone && level == row.level) return &row;
    return nullptr;
}

void MissionZoneHandler::describe(rw::TypeBuilder<MissionZoneHandler>& t) {
    // collider3 passes this same name to invoke, so the two strings must stay equal.
    t.method("wait", &MissionZoneHandler::wait);
    t.needsObject("GamePlay");
    t.check([](const MissionZoneHandler& h, rw::ContractReport& report) {
        if (!h.gameObject().getComponent("VehicleController"))
            report.breach("belongs beside a VehicleController on the vehicle it hears");
    });
}

void MissionZoneHandler::onTriggerEnter(const rw::Contact& contact) {
    rw::log::debug("{}", contact.otherName);
    rw::log::debug("BEFORE CONDITIOn{}", contact.otherName);
    GameManager& gm = GameManager::Instance();
    // Comes before the tag test, so every zone entered rewrites the flag, tagged or not: true in
    // level 6, false in any other.
    gm.b_IsDialogOpened = gm.i_CurrentLevel == 6;
    if (contact.otherTag != "MissionCollider") return;
    if (const Row* row = rowFor(contact.otherName, gm.i_CurrentLevel)) (this->*row->run)();
}

void MissionZoneHandler::arrowOn() {
    if (ArrowHandler* arrow = ArrowHandler::instance.get()) arrow->ArrowOn = true;
}

// Puts the game back to normal speed, whatever the time scale was. collider2 is the one row
// function that does not call it.
void MissionZoneHandler::resume() { engine().time().timeScale = 1; }

void MissionZoneHandler::collider1() {
    rw::World& w = world();
    arrowOn();
    resume();
    rw::GameObject* flatbed = SceneLookup::find(w, kFlatbed, kWho);
    MissionCalls::setFrozen(flatbed, true, kWho);
    HudControls::show(w, "Arrow", kWho);
    if (rw::HudMarkerManager* markers = HudControls::markers(w, kWho)) markers->setEnabled(false);
    MissionCalls::place(flatbed, kFlatbedPosition, kFlatbedEuler);
    // The component is picked by its type name, so the text must stay equal to the name of the
    // registered class.
    SceneLookup::setComponentEnabled(flatbed, "drill", true, kWho);
    SceneLookup::setActive(w, levelGroup(1), false, "go_Level1", kWho);
    // Frozen and released again in one step: the truck arrives at the first point at rest.
    MissionCalls::setFrozen(flatbed, false, kWho);
}

// Uses the same pose as level 1, but sets it without freezing the body and enables "reposition"
// instead of "drill". A button takes two calls each way: "down" and "cut1" are enabled and shown,
// "PauseBtn" is disabled and hidden.
void MissionZoneHandler::collider2() {
    rw::World& w = world();
    HudControls::show(w, "Arrow", kWho);
    if (rw::HudMarkerManager* markers = HudControls::markers(w, kWho)) markers->setEnabled(false);
    rw::GameObject* flatbed = SceneLookup::find(w, kFlatbed, kWho);
    MissionCalls::place(flatbed, kFlatbedPosition, kFlatbedEuler);
    SceneLookup::setComponentEnabled(flatbed, "reposition", true, kWho);
    HudControls::enable(w, "down", kWho);
    HudControls::enable(w, "cut1", kWho);
    HudControls::show(w, "down", kWho);
    HudControls::show(w, "cut1", kWho);
    SceneLookup::setActive(w, levelGroup(2), false, "go_Level2", kWho);
    HudControls::disable(w, "PauseBtn", kWho);
    HudControls::hide(w, "PauseBtn", kWho);
    arrowOn();
}

// First stage of level 3: the car is held while marker 2 is hidden and the object groups are
// swapped, then released so that the player can drive on to "Collider31".
void MissionZoneHandler::collider3() {
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    arrowOn();
    resume();
    rw::GameObject* car = SceneLookup::find(w, kCar, kWho);
    MissionCalls::setFrozen(car, true, kWho);
    gm.i = 2;
    HudControls::setMarkerHidden(w, 2, true, kWho);
    invoke("wait", 2);
    SceneLookup::setActive(w, gm.go_Level31, true, "go_Level31", kWho);
    SceneLookup::setActive(w, gm.go_Level3, false, "go_Level3", kWho);
    MissionCalls::setFrozen(car, false, kWho);
}

// Second stage of level 3, which leaves the car frozen. It does not go through finishLevel because
// levelGroup(3) is go_Level3, while the group to switch off here is go_Level31.
void MissionZoneHandler::collider31() {
    rw::World& w = world();
    arrowOn();
    resume();
    MissionCalls::setFrozen(w, kCar, true, kWho);
    MissionCalls::completeLevel(w, kWho);
    SceneLookup::setActive(w, GameManager::Instance().go_Level31, false, "go_Level31", kWho);
}

// The vehicle stays kinematic afterwards, as nothing here releases it. The callers run arrowOn and
// resume first; this function does neither. A vehicle that is not found does not keep the level
// from completing.
void MissionZoneHandler::finishLevel(const char* vehicle, int level) {
    rw::World& w = world();
    MissionCalls::setFrozen(w, vehicle, true, kWho);
    MissionCalls::completeLevel(w, kWho);
    SceneLookup::setActive(w, levelGroup(level), false, "the level's object group", kWho);
}

void MissionZoneHandler::collider4() {
    arrowOn();
    resume();
    // Set before finishLevel, so the flag is already true when the level-complete dialog is asked
    // for. Levels 4 and 8 set it; the rows of 5, 6 and 7 do not.
    GameController::gameover = true;
    finishLevel(kRoadTruck, 4);
}

void MissionZoneHandler::collider5() {
    arrowOn();
    resume();
    finishLevel(kMixerTruck, 5);
}

void MissionZoneHandler::collider6() {
    arrowOn();
    resume();
    finishLevel(kMixerTruck, 6);
}

void MissionZoneHandler::collider7() {
    arrowOn();
    resume();
    finishLevel(kRoadTruck, 7);
}

void MissionZoneHandler::collider8() {
    arrowOn();
    GameController::gameover = true;
    resume();
    finishLevel(kRoadTruck, 8);
}

void MissionZoneHandler::wait() {
    HudControls::show(world(), "Boxloading", kWho);
    // The flag says hidden, so false brings marker 3 up; collider3 hid marker 2 two seconds
    // earlier.
    HudControls::setMarkerHidden(world(), 3, false, kWho);
}
