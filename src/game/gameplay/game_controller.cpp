/*
 * Sets a level up when its scene starts and carries it from the mission panel to the start of the
 * countdown. start() resets the shared GameManager state, then GetLevels() stores scene objects
 * there by name, SetLevels() switches the level groups and cameras off, and carControl() and
 * controlSetting() bring in the chosen vehicle and the main camera. In game mode 1 OnStartLevel()
 * slides the panel in and turns on the current level's group. okbtn() sends the panel away, and
 * the end of that slide calls DisableDialog(), which loads the clock. The lookups by name expect
 * active objects, so they have to come before the switching off.
 */
#include "game/gameplay/game_controller.hpp"

#include <string>

#include "game/gameplay/camera_rig.hpp"
#include "game/gameplay/class_wide_values.hpp"
#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/play_services.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/tween/tween_runner.hpp"

// These flags belong to the class, so they keep their values from one controller to the next
// unless code resets them; stopDrill() does so for `drilldown`.
bool GameController::drilldown = false;
bool GameController::down1 = false;
bool GameController::gameover = false;
bool GameController::levelcomplet = false;
rw::Weak<GameController> GameController::instance;

namespace {
constexpr const char* kWho = "GameController";

// Where the mission panel rests while shown and once slid away; z keeps it in front of the HUD.
const rw::Vec3 kMissionShown{0, 0, 38.97f};
// Only x differs from the shown position, so the panel slides 15 units sideways. Both are local
// positions, as the tweens pass `islocal`.
const rw::Vec3 kMissionAway{-15, 0, 38.97f};

/// The vehicle the chase camera follows once play starts; empty where the level keeps the chosen vehicle.
const char* chaseTargetOf(int level) {
    // Levels 1 and 2 give null, which leaves the camera on the vehicle that carControl() made it
    // follow. Callers test for null before they call CameraRig::follow().
    switch (level) {
    case 3: return "Model_Cars_SUV 1";
    case 4: case 7: case 8: return "Model_Trucks_Flatbed 3";
    case 5: case 6: return "Model_Trucks_Flatbed 3 (1)";
    default: return nullptr;
    }
}

/// Countdown at the start of play, minutes and seconds.
struct StartTime {
    float minutes, seconds;
};
StartTime startTimeOf(int level) {
    // Level 1 gets 2:45, or 165 seconds; level 5 gets the least, 50 seconds. A level outside 1 to
    // 8 gets 0:00, which is a countdown already spent.
    switch (level) {
    case 1: return {2, 45};
    case 2: return {1, 55};
    case 3: return {1, 25};
    case 4: return {1, 0};
    case 5: return {0, 50};
    case 6: return {1, 0};
    case 7: return {1, 30};
    case 8: return {1, 15};
    default: return {0, 0};
    }
}
}  // namespace

void GameController::describe(rw::TypeBuilder<GameController>& t) {
// Expands once for each entry of the field list and registers the member under its own name; the
// type and initial value are not used here. A field added to the list is thereby described without
// a change to this function.
#define RW_DESCRIBE_FIELD(type, name, initial) t.field(#name, &GameController::name);
    RW_GAME_CONTROLLER_FIELDS(RW_DESCRIBE_FIELD)
#undef RW_DESCRIBE_FIELD

    t.method("GetLevels", &GameController::GetLevels).method("SetLevels", &GameController::SetLevels)
        .method("carControl", &GameController::carControl).method("controlSetting", &GameController::controlSetting)
        .method("OnStartLevel", &GameController::OnStartLevel).method("camController", &GameController::camController)
        .method("okbtn", &GameController::okbtn).method("DisableDialog", &GameController::DisableDialog)
        .method("up", &GameController::up).method("up1", &GameController::up1).method("up2", &GameController::up2)
        .method("down", &GameController::down).method("drill", &GameController::drill)
        .method("cut", &GameController::cut).method("dumb1", &GameController::dumb1)
        .method("left1", &GameController::left1).method("hideControls", &GameController::hideControls)
        .method("EnableTimeScale", &GameController::EnableTimeScale)
        .method("DisableTimeScale", &GameController::DisableTimeScale)
        .method("PlayButtonSound", &GameController::PlayButtonSound)
        .method("PauseBtnUp", &GameController::PauseBtnUp).method("ResumeBtnUp", &GameController::ResumeBtnUp)
        .method("ShowGameOverDialog", &GameController::ShowGameOverDialog)
        .method("ShowLevelCompleteDialog", &GameController::ShowLevelCompleteDialog)
        .method("NextLevelBtnUp", &GameController::NextLevelBtnUp)
        .method("NextBtnActive", &GameController::NextBtnActive)
        .method("ShowNewLevelInstructions", &GameController::ShowNewLevelInstructions)
        .method("ReplayBtnUp", &GameController::ReplayBtnUp).method("MenuBtnUp", &GameController::MenuBtnUp)
        .method("FreeLevelUp", &GameController::FreeLevelUp).method("rateus", &GameController::rateus)
        .method("setLoadingOn", &GameController::setLoadingOn)
        .method("SetLoadingText", &GameController::SetLoadingText);
    describeOffer(t);
    describeCutscene(t);

    // What the set-up finds by name at level start (active then), and the references it switches.
    for (const char* name :
         {"M_Camera", "Level1", "Level11", "Level12", "Level2", "Level21", "Level3", "Level31", "Level4", "Level41",
          "Level42", "Level5", "Level6", "Level7", "Level71", "Level72", "Level73", "Level74", "Level8", "BusSpeed",
          "CurrentMission", "BgMission", "RCCMainCamera", "CameraLevel1", "CameraLevel2", "CameraLevel3",
          "CameraLevel4", "CameraLevel5", "CameraLevel6", "CameraLevel7", "tk2dCamera", "TimerBg",
          "dri", "cut1", "dumb", "down", "left", "PauseBtn", "machine", "Drill", "cutt", "truckbody1", "Excavator",
          "drill", "Model_Trucks_Flatbed", "Model_Trucks_Flatbed 3", "Model_Trucks_Flatbed 3 (1)",
          "Model_Cars_SUV 1", "carMesh001", "MyArrow", "indicator", "point1colider", "point2colider",
          "point3colider", "point4colider", HudControls::kMarkerManagerObject, kPauseDialog, kGameOverDialog,
          kLevelCompleteDialog, kGameCompleteDialog})
        t.needsObject(name);
    // These are names of reference fields, not of scene objects. "left" stands in both lists
    // because HudControls looks up an object of that name while setActive() switches the field
    // `left`.
    for (const char* ref :
         {"NGUICamera", "LoadingGO", "LoadingTxt", "LoadingAddTxt", "car", "cambtn", "van", "van1", "van2", "van3",
          "box", "box2", "dril1", "dril2", "dril3", "dril4", "box1", "boxs", "colider1", "colider2", "balance",
          "balance1", "balance2", "balance3", "leve6", "leve7", "leve8", "developroad", "leve2", "levelcomplete",
          "speed", "brake", "left", "right", "grabber", "arrow1", "arrow2", "mixer", "timer", "WatchVideoBtn"})
        t.needsRef(ref);
    t.needsComponentOn(HudControls::kMarkerManagerObject, "HudMarkerManager");
    t.needsComponentOn("BgMission", "Sprite");
    // carControl() indexes both lists by the vehicle choice, hence the least sizes of 2 and 4.
    // Longer lists pass, but their extra entries must name an object too.
    t.check([](const GameController& c, rw::ContractReport& report) {
        if (c.Playerz.size() < 2) report.breach("Playerz needs 2 entries (vehicle choices 1-2 and 3-4)");
        if (c.levelCars.size() < 4) report.breach("levelCars needs 4 entries (one body per vehicle choice)");
        for (size_t k = 0; k < c.Playerz.size(); ++k)
            if (!c.world().get(c.Playerz[k])) report.breach("Playerz[" + std::to_string(k) + "] is not set");
        for (size_t k = 0; k < c.levelCars.size(); ++k)
            if (!c.world().get(c.levelCars[k])) report.breach("levelCars[" + std::to_string(k) + "] is not set");
    });
}

rw::GameObject* GameController::find(std::string_view name) { return SceneLookup::find(world(), name, kWho); }

void GameController::setActive(rw::ObjectRef ref, bool active, std::string_view field) {
    SceneLookup::setActive(world(), ref, active, field, kWho);
}

// Flag and sound go off together, so the drill cannot be heard while the flag says it is up.
void GameController::stopDrill() {
    drilldown = false;
    PlayServices::setDrillSound(false);
}

void GameController::start() {
    instance = this;
    PlayServices::playSound(SoundsLocation::Resume);
    PlayServices::setMultiTouch(engine(), true);

    GameManager& gm = GameManager::Instance();
    gm.hadlercollided = true;
    gamover = false;
    gamecomplete = false;
    gm.gameplay = true;
    gm.b = 1;
    gm.up = false;
    gm.down = false;
    gm.i = 1;
    gm.drill = false;
    gm.cut = false;
    gm.dum = false;
    // A drill left on when the last level ended must not spin and sound into this one.
    stopDrill();

    // Goes by the level number that GameManager carries into the scene. It needs none of the
    // references that GetLevels() stores, only names and this object's own fields.
    activateLevelObjects(gm.i_CurrentLevel);

    gm.b_IsDialogOpened = false;
    gm.b_GearBoxFlag1 = false;
    gm.b_GearBoxFlag2 = false;
    gm.b_HeadLightStatus = false;
    gm.i_AcceleratorValue = 0;
    gm.b_IsTimeEnable = false;
    gm.b_IsGameOver = false;

    // The order of these calls counts. SetLevels() switches off what GetLevels() stored, and
    // controlSetting() turns the main camera on through a reference stored there too.
    GetLevels();
    SetLevels();
    carControl();
    controlSetting();
    // Seconds per fixed step, so about 33 steps for each second of game time.
    engine().time().fixedDeltaTime = 0.03f;
    // Half the screen's width less 200: a width of 1280 gives 640 - 200 = 440.
    guiWidth = float(PlayServices::screenWidth(engine()) / 2 - 200);

    // Only mode 1 has a mission panel and a countdown. The other modes switch off the arrow's
    // vehicle controller and the timer instead, the latter through the reference that GetLevels()
    // has just stored.
    if (gm.i_GameMode == 1) {
        OnStartLevel();
    } else {
        CameraRig::setVehicleControllerEnabled(find("MyArrow"), false, kWho);
        setActive(gm.go_Timer, false, "go_Timer");
    }
    PlayServices::playSound(SoundsLocation::GamePlayMusic);
}

// `drilldown` is class-wide and would stay true after this controller is gone, so it is cleared
// here as well as at the next start.
void GameController::onDestroy() { stopDrill(); }

// Turns on the props a level needs and puts away the work buttons it does not use. Hiding and
// disabling are separate steps with separate lists: level 5 disables "cut1" but does not hide it,
// and carControl() does that afterwards in game mode 1. A level outside 1 to 8 changes nothing.
void GameController::activateLevelObjects(int level) {
    rw::World& w = world();
    auto hideAll = [&](std::initializer_list<const char*> names) {
        for (const char* n : names) HudControls::hide(w, n, kWho);
    };
    auto disableAll = [&](std::initializer_list<const char*> names) {
        for (const char* n : names) HudControls::disable(w, n, kWho);
    };
    switch (level) {
    case 1:
        SceneLookup::removeComponent(find("Model_Trucks_Flatbed"), "reposition", kWho);
        setActive(boxs, false, "boxs");
        setActive(box1, false, "box1");
        setActive(colider1, false, "colider1");
        setActive(colider2, false, "colider2");
        hideAll({"dumb", "cut1", "cutt"});
        disableAll({"dumb", "cut1", "dri", "down"});
        break;
    case 2:
        setActive(leve2, true, "leve2");
        setActive(dril1, true, "dril1");
        setActive(dril2, true, "dril2");
        setActive(dril3, true, "dril3");
        setActive(dril4, true, "dril4");
        setActive(box, true, "box");
        setActive(box2, true, "box2");
        SceneLookup::removeComponent(find("Model_Trucks_Flatbed"), "drill", kWho);
        // These have no reference field here, so they are looked up by name, and a name that is
        // not found is skipped.
        for (const char* n : {"indicator", "point1colider", "point2colider", "point3colider", "point4colider"})
            if (rw::GameObject* o = find(n)) o->setActive(false);
        hideAll({"dumb", "cut1", "drill"});
        disableAll({"dumb", "cut1", "dri", "down"});
        break;
    case 3:
        hideAll({"dumb", "cut1", "cutt"});
        disableAll({"dumb", "cut1", "dri", "left", "down"});
        break;
    case 4:
        setActive(car, true, "car");
        setActive(balance, true, "balance");
        setActive(balance1, true, "balance1");
        setActive(balance2, true, "balance2");
        setActive(balance3, true, "balance3");
        hideAll({"dumb", "cut1", "cutt"});
        disableAll({"dumb", "cut1", "dri", "left", "down"});
        break;
    case 5:
        hideAll({"dumb", "dri", "drill"});
        disableAll({"dumb", "cut1", "dri", "left", "down"});
        break;
    case 6:
        setActive(leve6, true, "leve6");
        setActive(mixer, true, "mixer");
        // "dumb" is missing here although it is disabled below; carControl() hides it for this
        // level in game mode 1.
        hideAll({"dri", "cut1"});
        disableAll({"dumb", "cut1", "dri", "left", "down"});
        break;
    case 7:
        setActive(leve7, true, "leve7");
        hideAll({"dumb", "cut1", "cutt"});
        disableAll({"dumb", "cut1", "dri", "left", "down"});
        break;
    case 8:
        setActive(developroad, true, "developroad");
        setActive(leve8, true, "leve8");
        hideAll({"dumb", "cut1", "cutt", "dri"});
        disableAll({"dumb", "cut1", "dri", "left", "down"});
        break;
    default:
        break;
    }
}

// Fills the shared GameManager with references into the present scene. It runs at every start(),
// so the references from the level before are replaced, with an empty one where a name is not
// found.
void GameController::GetLevels() {
    GameManager& gm = GameManager::Instance();
    rw::World& w = world();
    // A name the scene lacks leaves the field empty, which later steps report where they use it.
    auto look = [&](const char* name) {
        rw::GameObject* o = SceneLookup::find(w, name, kWho);
        return o ? o->ref() : rw::ObjectRef{};
    };
    gm.charCamera = look("M_Camera");
    gm.go_Level1 = look("Level1");
    gm.go_Level11 = look("Level11");
    gm.go_Level12 = look("Level12");
    gm.go_Level2 = look("Level2");
    gm.go_Level21 = look("Level21");
    gm.go_Level3 = look("Level3");
    gm.go_Level31 = look("Level31");
    gm.go_Level4 = look("Level4");
    gm.go_Level41 = look("Level41");
    gm.go_Level42 = look("Level42");
    gm.go_Level5 = look("Level5");
    gm.go_Level6 = look("Level6");
    gm.go_Level7 = look("Level7");
    gm.go_Level71 = look("Level71");
    gm.go_Level72 = look("Level72");
    gm.go_Level73 = look("Level73");
    gm.go_Level74 = look("Level74");
    gm.go_Level8 = look("Level8");
    gm.go_SpeedText = look("BusSpeed");
    gm.go_Mission = look("CurrentMission");
    gm.go_MissionImage = look("BgMission");
    gm.go_MainCamera = look("RCCMainCamera");
    gm.go_Level1Camera = look("CameraLevel1");
    gm.go_Level2Camera = look("CameraLevel2");
    gm.go_Level3Camera = look("CameraLevel3");
    gm.go_Level4Camera = look("CameraLevel4");
    gm.go_Level5Camera = look("CameraLevel5");
    gm.go_Level6Camera = look("CameraLevel6");
    gm.go_Level7Camera = look("CameraLevel7");
    gm.go_Tk2DCamera = look("tk2dCamera");
    gm.go_Timer = look("TimerBg");
}

// Clears the stage so that startMission() can turn on just the current level's main group. The
// sub-groups, such as go_Level11, and the level cameras are left off by the set-up here. The main
// camera, mission panel and timer are not in the list, since other steps deal with them. Each
// reference is paired with its field name because setActive() takes both.
void GameController::SetLevels() {
    GameManager& gm = GameManager::Instance();
    const std::pair<rw::ObjectRef, const char*> off[] = {
        {gm.go_Level1, "go_Level1"},   {gm.go_Level11, "go_Level11"}, {gm.go_Level12, "go_Level12"},
        {gm.go_Level2, "go_Level2"},   {gm.go_Level21, "go_Level21"}, {gm.go_Level3, "go_Level3"},
        {gm.go_Level31, "go_Level31"}, {gm.go_Level4, "go_Level4"},   {gm.go_Level41, "go_Level41"},
        {gm.go_Level42, "go_Level42"}, {gm.go_Level5, "go_Level5"},   {gm.go_Level6, "go_Level6"},
        {gm.go_Level7, "go_Level7"},   {gm.go_Level8, "go_Level8"},   {gm.go_Level1Camera, "go_Level1Camera"},
        {gm.go_Level2Camera, "go_Level2Camera"}, {gm.go_Level3Camera, "go_Level3Camera"},
        {gm.go_Level4Camera, "go_Level4Camera"}, {gm.go_Level5Camera, "go_Level5Camera"},
        {gm.go_Level6Camera, "go_Level6Camera"}, {gm.go_Level7Camera, "go_Level7Camera"},
        {gm.go_Level71, "go_Level71"}, {gm.go_Level72, "go_Level72"}, {gm.go_Level73, "go_Level73"},
        {gm.go_Level74, "go_Level74"},
    };
    for (const auto& [ref, field] : off) setActive(ref, false, field);
}

// Outside game mode 1 this only switches the NGUICamera off. In mode 1 it also hides the driving
// controls while the mission panel is up, then turns on the chosen vehicle, paints it and points
// the camera at it. okbtn() and DisableDialog() bring the controls back.
void GameController::carControl() {
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    CameraRig::setCameraEnabled(w.get(NGUICamera), false, kWho);
    if (gm.i_GameMode != 1) return;

    // 0 to 8 is the whole range that levelMarker() can return, so no marker is left showing;
    // DisableDialog() then reveals the one for the current level.
    for (int k = 0; k <= 8; ++k) HudControls::setMarkerHidden(w, k, true, kWho);
    hidePauseButton();
    const int level = gm.i_CurrentLevel;
    // Hides the one button that activateLevelObjects() left visible: "cut1" in level 5, "dumb" in
    // level 6, "dri" in the others. In level 8 "dri" is hidden already and this merely repeats it.
    HudControls::hide(w, level == 5 ? "cut1" : level == 6 ? "dumb" : "dri", kWho);
    HudControls::hide(w, "left", kWho);
    HudControls::hide(w, "down", kWho);
    setActive(timer, false, "timer");
    setActive(speed, false, "speed");
    setActive(left, false, "left");
    setActive(right, false, "right");
    setActive(brake, false, "brake");

    const int choice = gm.bus_Number;
    // With no valid choice the method ends here: the controls are hidden, but no vehicle is turned
    // on or followed.
    if (choice < 1 || choice > 4) return;
    // Two choices share one player vehicle, while each has a body of its own: choice 2 uses
    // Playerz[0] and levelCars[1], choice 4 uses Playerz[1] and levelCars[3].
    const size_t player = choice <= 2 ? 0 : 1;
    const size_t body = size_t(choice - 1);
    // The contract check only reports short lists, so the indices are tested again before they are
    // used.
    if (player >= Playerz.size() || body >= levelCars.size()) {
        rw::log::error("{}: vehicle choice {} needs Playerz[{}] and levelCars[{}]", kWho, choice, player, body);
        return;
    }
    setActive(Playerz[player], true, "Playerz");
    setActive(levelCars[body], true, "levelCars");

    // Looked up after the activation: only the chosen body's mesh is active under that name.
    const char* meshName = player == 0 ? "carMesh001" : "Car_Body";
    // The two meshes keep their body paint in different material slots, so the slot has to change
    // together with the mesh name.
    const size_t slot = player == 0 ? 0 : 8;
    // One colour for each vehicle choice, in the order of levelCars and indexed by `body`: choice
    // 1 is red, choice 3 blue. Components run from 0 to 1, so 235 / 255 is about 0.92.
    const rw::Color colours[] = {{1, 0, 0, 1}, {0.14f, 0.18f, 0, 1}, {0, 0, 1, 1}, {1, 235.f / 255, 4.f / 255, 1}};
    if (rw::GameObject* o = find(meshName)) {
        rw::MeshRenderer* mesh = o->getComponent<rw::MeshRenderer>();
        rw::Material* m = mesh ? mesh->material(slot) : nullptr;
        if (m)
            m->color = colours[body];
        else
            rw::log::error("{}: '{}' has no mesh renderer with a material {}", kWho, meshName, slot);
    }

    rw::GameObject* vehicle = w.get(Playerz[player]);
    SceneLookup::setComponentEnabled(vehicle, "ArrowHandler", true, kWho);
    // This is the final camera target for levels 1 and 2 in the set-up; from level 3 on,
    // OnStartLevel() replaces it with the level's own truck or car.
    CameraRig::follow(w, vehicle, kWho);
    CameraRig::setCameraEnabled(w.get(NGUICamera), false, kWho);
}

// Needs the main camera reference from GetLevels(). Levels 1 and 2 fall to the default and leave
// that camera as the scene has it.
void GameController::controlSetting() {
    GameManager& gm = GameManager::Instance();
    switch (gm.i_CurrentLevel) {
    case 3:
        CameraRig::setCameraEnabled(world().get(NGUICamera), false, kWho);
        setActive(gm.go_MainCamera, true, "go_MainCamera");
        break;
    case 4:
        rw::log::debug("move to car >>");
        setActive(gm.go_MainCamera, true, "go_MainCamera");
        break;
    case 5: case 6: case 7: case 8:
        setActive(gm.go_MainCamera, true, "go_MainCamera");
        break;
    default:
        break;
    }
}

// Turns the NGUICamera back on after carControl() switched it off for the mission panel. The range
// reaches past the eight levels that the set-up handles, up to 10.
void GameController::camController() {
    const int level = GameManager::Instance().i_CurrentLevel;
    if (level >= 1 && level <= 10) CameraRig::setCameraEnabled(world().get(NGUICamera), true, kWho);
}

// Shows the mission and prepares the level behind it, but does not start the clock. That waits for
// DisableDialog(), called when the panel has slid away.
void GameController::OnStartLevel() {
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    rw::log::debug("Start Level Setting");
    if (rw::GameObject* image = SceneLookup::get(world(), gm.go_MissionImage, "go_MissionImage", kWho)) {
        // The mission pictures are named by level number, so level 3 asks for the sprite "3".
        if (auto* sprite = image->getComponent<rw::Sprite>()) sprite->setSprite(std::to_string(level));
    }
    rw::TweenRunner* tweens = engine().system<rw::TweenRunner>();
    rw::GameObject* panel = SceneLookup::get(world(), gm.go_Mission, "go_Mission", kWho);
    if (tweens && panel) {
        // Level 8 is the exception: its panel slides in over 0.5 s instead of 0.1 s, and leaves by
        // itself after a delay of 15 s, so DisableDialog() can run there without the OK button.
        const bool last = level == 8;
        tweens->moveTo(*panel, {{"position", kMissionShown}, {"easeType", "easeOutQuad"},
                                {"time", last ? 0.5f : 0.1f}, {"islocal", true}});
        // Queued at once: in levels 1 to 7 its delay outlasts any play, so the panel waits for OK.
        tweens->moveTo(*panel, {{"position", kMissionAway}, {"easeType", "easeOutQuad"},
                                {"time", last ? 0.1f : 0.5f}, {"delay", last ? 15.f : 5000.f}, {"islocal", true},
                                {"oncomplete", "DisableDialog"}, {"oncompletetarget", gameObject()}});
    }
    startMission(level);
    // Behind the mission panel the player sees where this level starts, not the scene's first vehicle.
    if (const char* target = chaseTargetOf(level)) CameraRig::follow(world(), target, kWho);
}

// Moves a truck to one fixed spot and turns it -90 degrees about the vertical. The pose is local,
// so it depends on the truck's parent. Levels 6 and 7 use it, each with its own truck; level 8
// keeps the truck where the scene has it.
void GameController::placeTruck(std::string_view name) {
    if (rw::GameObject* o = find(name)) {
        o->setLocalPosition({485.31f, 195.269f, -122.07f});
        o->setLocalEulerAngles({0, -90, 0});
    }
}

// Swaps in the level's van, enables its truck scripts, resets its progress value and turns on its
// object group. SetLevels() must have switched the groups off beforehand, or those of other levels
// would stay visible.
void GameController::startMission(int level) {
    GameManager& gm = GameManager::Instance();
    // Also protects the index into `groups` at the end, which holds exactly eight entries.
    if (level < 1 || level > 8) return;
    // Off for every level at first. okbtn() turns it on again in levels 1 and 2, while levels 3 to
    // 8 use van1, van2 or van3 in its place.
    setActive(van, false, "van");
    switch (level) {
    case 2:
        gameover = false;
        // The value is set by name, not through an object. Levels 2, 3, 5, 6 and 8 each reset one
        // of their own, from "game.i" to "game4.i", so that a replay begins at zero.
        ClassWideValues::set("game.i", 0);
        break;
    case 3:
        setActive(van1, true, "van1");
        ClassWideValues::set("game1.i", 0);
        break;
    case 4:
        setActive(van2, true, "van2");
        break;
    case 5:
        setActive(van3, true, "van3");
        ClassWideValues::set("game2.i", 0);
        break;
    case 6:
        setActive(van3, true, "van3");
        SceneLookup::setComponentEnabled(find("Model_Trucks_Flatbed 3 (1)"), "mixing", true, kWho);
        placeTruck("Model_Trucks_Flatbed 3 (1)");
        ClassWideValues::set("game3.i", 0);
        break;
    case 7:
        setActive(van2, true, "van2");
        placeTruck("Model_Trucks_Flatbed 3");
        SceneLookup::setComponentEnabled(find("Model_Trucks_Flatbed 3"), "developroad", true, kWho);
        break;
    case 8:
        setActive(van2, true, "van2");
        SceneLookup::setComponentEnabled(find("Model_Trucks_Flatbed 3"), "developroad", true, kWho);
        ClassWideValues::set("game4.i", 0);
        break;
    default:
        break;
    }
    // Listed in level order, so level 1 is entry 0 and level 8 entry 7.
    const rw::ObjectRef groups[] = {gm.go_Level1, gm.go_Level2, gm.go_Level3, gm.go_Level4,
                                    gm.go_Level5, gm.go_Level6, gm.go_Level7, gm.go_Level8};
    setActive(groups[level - 1], true, "the level's object group");
}

// Gives the player the controls at once, while the panel is still sliding. The countdown is loaded
// half a second later, when the slide ends and DisableDialog() runs.
void GameController::okbtn() {
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    setActive(WatchVideoBtn, true, "WatchVideoBtn");
    setActive(speed, true, "speed");
    setActive(left, true, "left");
    setActive(right, true, "right");
    setActive(brake, true, "brake");
    if (level == 1 || level == 2) setActive(van, true, "van");
    if (const char* target = chaseTargetOf(level)) CameraRig::follow(w, target, kWho);
    showPauseButton();
    setActive(timer, true, "timer");
    // Without a valid vehicle choice the camera stays off a little longer, until DisableDialog()
    // turns it on regardless of the choice.
    if (gm.bus_Number >= 1 && gm.bus_Number <= 4) camController();
    rw::TweenRunner* tweens = engine().system<rw::TweenRunner>();
    rw::GameObject* panel = SceneLookup::get(w, gm.go_Mission, "go_Mission", kWho);
    // The callback is given as text and has to match the name under which describe() registers the
    // method, so a rename must change both.
    if (tweens && panel)
        tweens->moveTo(*panel, {{"position", kMissionAway}, {"easeType", "easeOutQuad"}, {"time", 0.5f},
                                {"islocal", true}, {"oncomplete", "DisableDialog"},
                                {"oncompletetarget", gameObject()}});
}

// Begins play once the panel is gone. It repeats the camera and control switching of okbtn()
// because in level 8 the delayed slide can lead here without OK having been pressed. After that it
// shows the level's marker, loads the start time and sets the timer flag that start() cleared.
void GameController::DisableDialog() {
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    if (const char* target = chaseTargetOf(level)) CameraRig::follow(w, target, kWho);
    setActive(speed, true, "speed");
    setActive(left, true, "left");
    setActive(right, true, "right");
    setActive(brake, true, "brake");
    setActive(timer, true, "timer");
    showPauseButton();
    camController();
    // Play begins at stage 1, which matters only in level 3: marker 2 is shown and marker 3 stays
    // hidden. A result of -1 means there is no marker to show.
    const int marker = levelMarker(level, 1);
    if (marker >= 0) HudControls::setMarkerHidden(w, marker, false, kWho);
    rw::log::debug("Disable Dialog");
    const int choice = gm.bus_Number;
    if (choice >= 1 && choice <= 4) {
        camController();
        const size_t player = choice <= 2 ? 0 : 1;
        if (player < Playerz.size())
            SceneLookup::setComponentEnabled(w.get(Playerz[player]), "ArrowHandler", true, kWho);
    }
    // Minutes and seconds are kept apart, not as one total: level 7 stores 1 and 30. All three
    // parts are written, so nothing remains of an earlier countdown.
    const StartTime start = startTimeOf(level);
    gm.f_Munites = start.minutes;
    gm.f_Seconds = start.seconds;
    gm.f_Miliseconds = 0;
    gm.b_IsTimeEnable = true;
    gm.b_IsDialogOpened = false;
    andHandBrake = false;
}

// Gives the marker number for a level, or -1 for an unknown one, which callers must test for.
// Level 3 has two markers, 2 for stage 1 and 3 for any other stage, and that shifts the numbering:
// levels 1 and 2 use the level less one, levels 4 to 8 the level itself. `stage` is ignored
// outside level 3.
int GameController::levelMarker(int level, int stage) {
    switch (level) {
    case 1: return 0;
    case 2: return 1;
    case 3: return stage == 1 ? 2 : 3;
    case 4: case 5: case 6: case 7: case 8: return level;
    default: return -1;
    }
}

// Being visible and being enabled are separate states of a control, so both are set; showing alone
// would not undo the disable() in hidePauseButton().
void GameController::showPauseButton() {
    HudControls::show(world(), "PauseBtn", kWho);
    HudControls::enable(world(), "PauseBtn", kWho);
}

// The counterpart, used by carControl() while the mission panel is up. Keep the two methods in
// step, so that whatever one switches the other switches back.
void GameController::hidePauseButton() {
    HudControls::hide(world(), "PauseBtn", kWho);
    HudControls::disable(world(), "PauseBtn", kWho);
}
