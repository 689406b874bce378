// The level-end cutscene: the HUD goes, a level's own camera and object come on and an animation plays; after a
// fixed wait in game time the cameras are put back and the level-complete dialog opens.
#include "game/gameplay/camera_rig.hpp"
#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/animation.hpp"

namespace {
constexpr const char* kWho = "GameController";

/// The car the cutscenes of levels 5, 7 and 8 hold still and hand back to physics at their end.
constexpr const char* kCutsceneCar = "Model_Cars_SUV";

/// One level's cutscene. The object is one of the controller's `truck` ... `truck4` fields (null: none).
struct Scene {
    enum TimeScale { Untouched, First, Last };
    TimeScale resume;
    rw::ObjectRef GameManager::*camera;
    rw::ObjectRef GameController::*object;
    const char* animation;
};

const Scene* sceneOf(int level) {
    static const Scene scenes[] = {
        {Scene::Untouched, &GameManager::go_Level1Camera, &GameController::truck, "Milk Animation"},
        {Scene::First, &GameManager::go_Level1Camera, &GameController::truck1, "PumpAnim"},
        {Scene::First, &GameManager::go_Level2Camera, &GameController::truck2, "Passenger Walking Animation"},
        {Scene::Untouched, &GameManager::go_Level1Camera, &GameController::truck3, "PumpAnim"},
        {Scene::Untouched, &GameManager::go_Level7Camera, &GameController::truck4, "Milk Animation"},
        {Scene::Last, &GameManager::go_Level2Camera, nullptr, "Passenger Walking Animation"},
        {Scene::Last, &GameManager::go_Level5Camera, &GameController::truck4, "Passenger Walking Animation"},
        {Scene::Last, &GameManager::go_Level6Camera, &GameController::truck3, "Passenger Walking Animation"},
    };
    return level >= 1 && level <= 8 ? &scenes[level - 1] : nullptr;
}

/// The camera the post-cutscene timer switches off; the dialog's own camera step restores the view.
rw::ObjectRef GameManager::*cameraOffAfter(int level) {
    switch (level) {
    case 1: case 6: return &GameManager::go_Level2Camera;
    case 2: return &GameManager::go_Level3Camera;
    case 3: return &GameManager::go_Level4Camera;
    case 4: case 7: return &GameManager::go_Level5Camera;
    case 5: return &GameManager::go_Level7Camera;
    default: return &GameManager::go_Level6Camera;
    }
}
}  // namespace

void GameController::describeCutscene(rw::TypeBuilder<GameController>& t) {
    t.method("ShowAnimation", &GameController::ShowAnimation)
        .method("Second_Animation", &GameController::Second_Animation)
        .method("tweenDelay", &GameController::tweenDelay);
}

void GameController::playAnimationOf(std::string_view name) {
    rw::GameObject* o = find(name);
    if (!o) return;
    if (auto* animation = o->getComponent<rw::Animation>())
        animation->play();
    else
        rw::log::error("{}: '{}' has no clip animation to play", kWho, name);
}

void GameController::ShowAnimation() {
    // The level-complete dialog is already up (a stage zone and the end-of-level handler may both answer the
    // same zone, in either order): switching the HUD camera off now would hide it for good.
    if (gamecomplete) return;
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    setActive(gm.go_Tk2DCamera, false, "go_Tk2DCamera");
    const int choice = gm.bus_Number;
    if (choice >= 1 && choice <= 4) {
        const size_t player = choice <= 2 ? 0 : 1;
        if (player < Playerz.size())
            SceneLookup::setComponentEnabled(w.get(Playerz[player]), "ArrowHandler", false, kWho);
    }
    if (level == 1) HudControls::setMarkerHidden(w, 0, true, kWho);
    if (level == 4) HudControls::setMarkerHidden(w, 1, true, kWho);
    if (level == 7) HudControls::setMarkerHidden(w, 2, true, kWho);

    const Scene* scene = sceneOf(level);
    if (!scene) return;
    // The level is won once its cutscene starts: a countdown running out behind it, or a fail zone touched
    // meanwhile, must not also end it in a game over (its cue, its advert, the stopped drill) just before the
    // level-complete dialog.
    gm.b_IsTimeEnable = false;
    m_cutscenePlaying = true;
    if (scene->resume == Scene::First) engine().time().timeScale = 1;
    setActive(gm.*scene->camera, true, "the cutscene camera");
    if (scene->object) setActive(this->*scene->object, true, "the cutscene object");
    setActive(gm.go_MainCamera, false, "go_MainCamera");
    if (scene->resume == Scene::Last) engine().time().timeScale = 1;
    playAnimationOf(scene->animation);
    startRoutine(DialogTimer());
}

rw::Routine GameController::DialogTimer() {
    const int level = GameManager::Instance().i_CurrentLevel;
    if (level < 1 || level > 8) co_return;
    co_await rw::waitSeconds(level == 4 ? 6 : 4);
    m_cutscenePlaying = false;
    GameManager& gm = GameManager::Instance();
    setActive(gm.*cameraOffAfter(level), false, "the cutscene camera");
    if (level == 5 || level == 7 || level == 8) {
        // With the truck chosen the car is not in play: there is nothing to release, and the level still ends.
        if (rw::GameObject* released = world().find(kCutsceneCar)) {
            if (auto* body = released->getComponent<rw::Rigidbody>()) body->setKinematic(false);
        }
    }
    ShowLevelCompleteDialog();
}

void GameController::Second_Animation() { startRoutine(policeRun()); }

rw::Routine GameController::policeRun() {
    setActive(policeAnimation, true, "policeAnimation");
    if (rw::GameObject* police = world().get(policeAnimation)) {
        if (auto* animation = police->getComponent<rw::Animation>())
            animation->play();
        else
            rw::log::error("{}: policeAnimation '{}' has no clip animation to play", kWho, police->name());
    }
    co_await rw::waitSeconds(1);
    setActive(policeAnimation, false, "policeAnimation");
}

void GameController::tweenDelay() { startRoutine(delayRun()); }

rw::Routine GameController::delayRun() { co_await rw::waitSeconds(3); }
