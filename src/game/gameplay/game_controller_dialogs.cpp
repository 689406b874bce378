// Pause, the level-end dialogs and the actions of their buttons. A dialog slides in on its local x axis and
// freezes play (time scale 0) once it has arrived; every action that leaves a dialog lets time run again.
#include "game/gameplay/class_wide_values.hpp"
#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/camera_rig.hpp"
#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/loading_screen_service.hpp"
#include "game/gameplay/play_services.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/level_unlock.hpp"
#include "platform/ads/url_query.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/device/device.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/tween/tween_runner.hpp"

namespace {
constexpr const char* kWho = "GameController";
// Scene numbers as the scene loader takes them; NextBtnActive, FreeLevelUp and
// leaveThroughLoadingScreen all go by these two.
constexpr int kPlayScene = 2;
constexpr int kMenuScene = 0;
}  // namespace

// The completion is passed as a method name and aimed at this controller's own object, not at the
// dialog that moves, because EnableTimeScale and setLoadingOn are methods of this class. With a
// null name nothing is called on arrival. If the dialog or the tween runner is absent there is no
// slide, and so no completion either.
void GameController::slideDialog(std::string_view dialog, float x, const char* oncomplete) {
    rw::GameObject* o = find(dialog);
    rw::TweenRunner* tweens = engine().system<rw::TweenRunner>();
    if (!o || !tweens) return;
    rw::TweenArgs args{{"x", x}, {"easeType", "easeOutQuad"}, {"time", 0.5f}, {"isLocal", true}};
    if (oncomplete) {
        args.push_back({"oncomplete", oncomplete});
        args.push_back({"oncompletetarget", gameObject()});
    }
    tweens->moveTo(*o, args);
}

// Stops only the position tween and leaves the dialog at the x it had reached, so a caller that
// wants it gone must slide it away afterwards. An absent dialog is passed over without an error
// line, which matters because leaveThroughLoadingScreen tries all four names.
void GameController::stopSlide(std::string_view dialog) {
    rw::TweenRunner* tweens = engine().system<rw::TweenRunner>();
    rw::GameObject* o = world().find(dialog);
    if (tweens && o) tweens->stop(*o, rw::TweenProperty::position());
}

// The first button depends on the level: cut1 in level 5, dumb in level 6, dri in the others. Both
// level-end dialogs go through here, while PauseBtnUp hides its buttons itself.
void GameController::hideToolButtons(int level) {
    rw::World& w = world();
    HudControls::hide(w, level == 5 ? "cut1" : level == 6 ? "dumb" : "dri", kWho);
    HudControls::hide(w, "down", kWho);
    HudControls::hide(w, "left", kWho);
}

// Freezes play, whatever the name suggests: it sets the time scale to 0. It runs as the completion
// of the slides that bring a dialog to x 0, so renaming it means changing the name strings passed
// to slideDialog too.
void GameController::EnableTimeScale() {
    rw::log::info(" here Timescale=0");
    engine().time().timeScale = 0;
}

// The counterpart of EnableTimeScale: sets the time scale to 1, so time runs again.
void GameController::DisableTimeScale() {
    rw::log::info(" here Timescale=1");
    engine().time().timeScale = 1;
}

void GameController::PlayButtonSound() { PlayServices::playSound(SoundsLocation::ButtonSound); }

void GameController::PauseBtnUp() {
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    setActive(WatchVideoBtn, false, "WatchVideoBtn");
    PlayServices::setMultiTouch(engine(), false);
    hideControls();
    setActive(timer, false, "timer");
    gm.b_IsDialogOpened = true;
    if (level == 1 || level == 2) {
        setActive(arrow1, false, "arrow1");
        setActive(arrow2, false, "arrow2");
    }
    // 0 is a valid marker and -1 means none, hence the test against 0. In level 3 the stage value
    // gm.i picks the marker, and ResumeBtnUp uses the same lookup to show it again.
    if (const int marker = levelMarker(level, gm.i); marker >= 0) HudControls::setMarkerHidden(w, marker, true, kWho);
    CameraRig::setCameraEnabled(w.get(NGUICamera), false, kWho);
    hidePauseButton();
    HudControls::hide(w, level == 5 ? "cut1" : "dri", kWho);
    HudControls::hide(w, "down", kWho);
    HudControls::hide(w, "left", kWho);
    setActive(cambtn, false, "cambtn");
    // Time stops only when the slide arrives, so the game runs on for about half a second after
    // the button is pressed, with the controls already hidden.
    slideDialog(kPauseDialog, 0, "EnableTimeScale");
}

void GameController::ResumeBtnUp() {
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    // Pressed while the dialog still slides in, its arrival must not freeze the game behind a closed dialog.
    stopSlide(kPauseDialog);
    setActive(WatchVideoBtn, true, "WatchVideoBtn");
    PlayServices::setMultiTouch(engine(), true);
    PlayButtonSound();
    if (level == 5) HudControls::show(w, "cut1", kWho);
    setActive(timer, true, "timer");
    if (level == 1 || level == 2) {
        setActive(arrow1, true, "arrow1");
        setActive(arrow2, true, "arrow2");
    }
    if (const int marker = levelMarker(level, gm.i); marker >= 0) HudControls::setMarkerHidden(w, marker, false, kWho);
    gm.b_IsDialogOpened = false;
    camController();
    showPauseButton();
    // Pause put the camera button away; play without it would keep the one view for the rest of the level.
    setActive(cambtn, true, "cambtn");
    slideDialog(kPauseDialog, 10, nullptr);
    DisableTimeScale();
}

void GameController::ShowGameOverDialog() {
    if (m_cutscenePlaying) return;
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    PlayServices::playSound(SoundsLocation::LevelComplete);
    setActive(WatchVideoBtn, false, "WatchVideoBtn");
    PlayServices::setMultiTouch(engine(), false);
    setActive(cambtn, false, "cambtn");
    gamover = true;
    CameraRig::setCameraEnabled(w.get(NGUICamera), false, kWho);
    if (level == 1 || level == 2) {
        setActive(arrow1, false, "arrow1");
        setActive(arrow2, false, "arrow2");
    }
    if (level == 2) setActive(grabber, false, "grabber");
    if (const int marker = levelMarker(level, gm.i); marker >= 0) HudControls::setMarkerHidden(w, marker, true, kWho);
    hidePauseButton();
    hideToolButtons(level);
    setActive(timer, false, "timer");
    if (level != 7) ClassWideValues::set("gamewin.speed", 0.f);
    // After a completed level the game-over dialog stays out of view.
    if (!gamecomplete) slideDialog(kGameOverDialog, 0, "EnableTimeScale");
    PlayServices::showInterstitial();
}

void GameController::ShowLevelCompleteDialog() {
    // Load counts, stage zones and the cutscene timer may all report the end again: a repeat would freeze
    // the next-level overlay or the loading screen, store the unlock twice and ask for another advert.
    if (gamecomplete) return;
    // The final zones are heard by the vehicle's stage handler as well as its end-of-level handler: the first
    // starts the cutscene, the second would otherwise open the dialog over it at once.
    if (m_cutscenePlaying) return;
    rw::World& w = world();
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    PlayServices::playSound(SoundsLocation::LevelComplete);
    setActive(WatchVideoBtn, false, "WatchVideoBtn");
    PlayServices::setMultiTouch(engine(), false);
    gamecomplete = true;
    // A level that is won cannot then run out of time.
    gm.b_IsTimeEnable = false;
    engine().time().timeScale = 1;
    if (level == 2) setActive(grabber, false, "grabber");
    hideControls();
    CameraRig::setCameraEnabled(w.get(NGUICamera), false, kWho);
    setActive(cambtn, false, "cambtn");

    if (level >= 1 && level <= 8) {
        switch (level) {
        case 1: case 2: case 4: setActive(gm.go_Level1Camera, false, "go_Level1Camera"); break;
        case 3: case 6: setActive(gm.go_Level2Camera, false, "go_Level2Camera"); break;
        case 5: case 7: setActive(gm.go_Level5Camera, false, "go_Level5Camera"); break;
        default: setActive(gm.go_Level6Camera, false, "go_Level6Camera"); break;
        }
        setActive(gm.go_MainCamera, true, "go_MainCamera");
    }
    setActive(gm.go_Tk2DCamera, true, "go_Tk2DCamera");

    if (level == 1 || level == 2) {
        setActive(arrow1, false, "arrow1");
        setActive(arrow2, false, "arrow2");
    }
    // Level 3 hides its second stage's marker whatever the stage value says.
    if (level >= 1 && level <= 8) HudControls::setMarkerHidden(w, level == 3 ? 3 : levelMarker(level, 1), true, kWho);
    hidePauseButton();
    hideToolButtons(level);
    setActive(timer, false, "timer");
    if (level != 7) ClassWideValues::set("gamewin.speed", 0.f);

    if (level == 8) {
        slideDialog(kGameCompleteDialog, 0, "EnableTimeScale");
    } else {
        slideDialog(kLevelCompleteDialog, 0, "EnableTimeScale");
        if (rw::KeyValueStore* store = engine().service<rw::KeyValueStore>())
            unlockAfterLevel(*store, level);
        else
            rw::log::error("{}: no preference store; level {} completed but the next level is not unlocked", kWho,
                           level);
    }
    PlayServices::showInterstitial();
}

void GameController::NextLevelBtnUp() {
    // The entry slide may still be under way; its completion would freeze the game while the
    // dialog is leaving. The exit slide below carries setLoadingOn instead, which starts the
    // loading overlay once the dialog is at x -8.
    stopSlide(kLevelCompleteDialog);
    PlayButtonSound();
    slideDialog(kLevelCompleteDialog, -8, "setLoadingOn");
    DisableTimeScale();
}

void GameController::NextBtnActive() {
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    gameover = false;
    if (level < 1 || level > 7) {
        // There is no level after the last: the record keeps level 8 and play returns to the menu.
        gm.i_CurrentLevel = 8;
        levelcomplet = false;
        engine().scenes().loadScene(kMenuScene);
        return;
    }
    // Finishing levels 1 to 6 puts gm.b and gm.i back to 1 for the next level; after level 7 both
    // keep their values.
    if (level <= 6) {
        rw::log::info("{}", level);
        gm.b = 1;
        gm.i = 1;
    } else {
        rw::log::info("7");
    }
    engine().scenes().loadScene(kPlayScene);
    // This call raises i_CurrentLevel; without it the play scene would come up with the level just
    // finished.
    ShowNewLevelInstructions();
    levelcomplet = false;
    setActive(levelcomplete, true, "levelcomplete");
}

// Each call moves the game on by one level, so it must run once per completed level; a second call
// would skip one.
void GameController::ShowNewLevelInstructions() {
    GameManager& gm = GameManager::Instance();
    const rw::ObjectRef groups[] = {gm.go_Level1, gm.go_Level2, gm.go_Level3, gm.go_Level4,
                                    gm.go_Level5, gm.go_Level6, gm.go_Level7, gm.go_Level8};
    for (int l = 0; l < 7; ++l) {
        setActive(groups[l], false, "go_Level");
        setActive(groups[l + 1], true, "go_Level");
    }
    gm.i_CurrentLevel += 1;
    rw::GameObject* image = SceneLookup::get(world(), gm.go_MissionImage, "go_MissionImage", kWho);
    // The sprite is named after the level number, so this must follow the increment: after level 3
    // the number is 4 and the sprite is "4".
    if (auto* sprite = image ? image->getComponent<rw::Sprite>() : nullptr)
        sprite->setSprite(std::to_string(gm.i_CurrentLevel));
    rw::TweenRunner* tweens = engine().system<rw::TweenRunner>();
    rw::GameObject* panel = SceneLookup::get(world(), gm.go_Mission, "go_Mission", kWho);
    // A duration of 0 puts the panel in place at once instead of sliding it.
    if (tweens && panel)
        tweens->moveTo(*panel, {{"position", rw::Vec3(0, 0, 99.7f)}, {"easeType", "easeOutQuad"}, {"time", 0.f},
                                {"islocal", true}});
    rw::log::info("Here We Go");
}

// Callers must finish resetting their state first, since without a loading screen the scene load
// is requested right here.
void GameController::leaveThroughLoadingScreen(int scene) {
    // The dialogs' slides must not complete now: their arrival would freeze the loading screen's timer.
    for (const char* d : {kPauseDialog, kGameOverDialog, kLevelCompleteDialog, kGameCompleteDialog}) stopSlide(d);
    // The buttons that lead here are usually pressed with time frozen, and the loading screen's
    // timer needs time to run.
    DisableTimeScale();
    if (LoadingScreenService* loading = engine().service<LoadingScreenService>()) {
        loading->LoadingScreen(scene, 2);
        return;
    }
    rw::log::error("{}: the scene has no loading screen; loading scene {} at once", kWho, scene);
    engine().scenes().loadScene(scene);
}

void GameController::ReplayBtnUp() {
    GameManager& gm = GameManager::Instance();
    PlayButtonSound();
    auto reset = [&gm] {
        gm.b = 1;
        gm.up = false;
        gm.drill = false;
        gm.i = 1;
    };
    // This check and the one on the level may both pass, as with vehicle 2 in level 5. The second
    // reset then writes the same values again, so the overlap has no effect.
    if (gm.bus_Number >= 1 && gm.bus_Number <= 4) {
        rw::log::info("{}", gm.bus_Number);
        reset();
    }
    const int level = gm.i_CurrentLevel;
    if (level == 5 || level == 7 || level == 8) {
        rw::log::info("{}", level);
        reset();
    }
    CameraRig::setCameraEnabled(world().get(NGUICamera), false, kWho);
    // These two are class-wide and survive the scene load, so the replayed level would start with
    // the old outcome if they were not cleared here.
    gameover = false;
    levelcomplet = false;
    gm.b_IsDialogOpened = false;
    leaveThroughLoadingScreen(kPlayScene);
}

void GameController::MenuBtnUp() {
    GameManager& gm = GameManager::Instance();
    PlayButtonSound();
    // Only level 1 has its stage values put back on the way to the menu; from other levels they
    // stay as they are.
    if (gm.i_CurrentLevel == 1) {
        gm.b = 1;
        gm.up = false;
        gm.drill = false;
        gm.i = 1;
    }
    gameover = false;
    levelcomplet = false;
    gm.b_IsDialogOpened = false;
    leaveThroughLoadingScreen(kMenuScene);
}

// Loads the play scene directly, without the loading screen, and leaves the current level number
// alone.
void GameController::FreeLevelUp() {
    GameManager::Instance().i_GameMode = 2;
    // Pressed on a dialog the time scale is 0; the reloaded scene must not start frozen.
    DisableTimeScale();
    engine().scenes().loadScene(kPlayScene);
}

// storeAddress must not end in a slash, because the path added to it begins with one.
std::string GameController::rateUsAddress(const std::string& storeIdentifier) const {
    return rw::addressWithQuery(storeAddress + "/store/apps/details", {{"id", storeIdentifier}, {"hl", "en"}});
}

void GameController::rateus() {
    PlayButtonSound();
    // With no address set, only a bare path would be left to open, so the method stops after the
    // button sound and an error line.
    if (storeAddress.empty()) {
        rw::log::error("{}: no store address set; the rate page cannot open", kWho);
        return;
    }
    const rw::Device* device = engine().service<rw::Device>();
    PlayServices::openUrl(engine(), rateUsAddress(device ? device->storeIdentifier() : std::string()));
}
