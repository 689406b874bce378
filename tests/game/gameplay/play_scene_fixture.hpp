#pragma once
// The real play scene (content/scenes/Gameplay.yaml) in an engine driven by hand, set up as the game sets
// itself up: every component type the scene uses, the tween and 2D-screen systems, an in-memory preference
// store and a device whose network is forced. No sound manager and no ad manager unless a test adds one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"
#include "game/frontend/loading.hpp"
#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/gameplay_components.hpp"
#include "game/missions/mission_components.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/state_components.hpp"
#include "platform/content/content_root.hpp"
#include "platform/content/yaml_scene_reader.hpp"
#include "platform/core/engine.hpp"
#include "platform/device/device.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_components.hpp"
#include "platform/sprites/hud_marker.hpp"
#include "platform/sprites/hud_marker_manager.hpp"
#include "platform/sprites/register_sprite_components.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/sprites/sprite_label.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/register_ui_components.hpp"
#include "platform/ui/ui_painter.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/vehicle/vehicle_components.hpp"

namespace playtest {

constexpr float kFrame = 1.f / 60;

/// Registers what the play scene is made of and adds the systems it runs with. The 2D screen (drawing the HUD,
/// routing presses) only where a test presses on the screen: drawing the sprite atlases costs time.
inline void setUpPlayEngine(rw::Engine& engine, bool screen) {
    registerStateComponents(engine.types());
    rw::registerSpriteComponents(engine.types());
    rw::registerUiComponents(engine.types());
    rw::registerRenderComponents(engine.types());
    rw::registerPhysicsComponents(engine.types());
    rw::registerVehicleComponents(engine.types());
    rw::registerAudioComponents(engine.types());
    registerGameplayComponents(engine.types());
    registerMissionComponents(engine.types());
    engine.types().add<Loading>();
    engine.addSystem(std::make_unique<rw::PhysicsWorld>(engine));
    engine.addSystem(std::make_unique<rw::TweenRunner>(engine));
    if (!screen) return;
    // A small screen: the atlases are drawn at a fraction of their size. The UI canvases (the loading screen)
    // draw and take presses too, as in the game.
    rw::Screen2D& screen2d = engine.addSystem(std::make_unique<rw::Screen2D>(engine));
    screen2d.setScreenSize({320, 180});
    rw::addUiToolkit(screen2d);
}

inline std::string playScenePath() { return rw::findContentRoot() + "/scenes/Gameplay.yaml"; }

class PlayScene;

struct Start {
    int level = 1;
    int vehicle = 1;
    int mode = 1;
    bool screen = false;  ///< with the 2D screen, for presses through the pointer routing
    /// Runs once the scene is loaded, before its components start.
    std::function<void(PlayScene&)> prepare;
};

class PlayScene {
public:
    explicit PlayScene(Start start = {}) {
        GameManager::ResetForTests();
        resetClassWide();
        GameManager& gm = GameManager::Instance();
        gm.i_CurrentLevel = start.level;
        gm.bus_Number = start.vehicle;
        gm.i_GameMode = start.mode;
        device.forceReachability(rw::Reachability::None);
        engine.provide(&store);
        engine.provide(&device);
        setUpPlayEngine(engine, start.screen);
        engine.scenes().setReader(std::make_shared<rw::YamlSceneReader>(engine.types()));
        engine.scenes().setBuildList({{0, "MainMenu", temp.write("menu.yaml", kMenuScene)}, {2, "Gameplay", playScenePath()}});
        const rw::Status loaded = engine.scenes().loadNow(*engine.scenes().entry(2));
        if (!loaded) ADD_FAILURE() << loaded.error();
        if (start.prepare) start.prepare(*this);
        engine.frame(kFrame);  // the scene's components start
    }
    ~PlayScene() {
        engine.world().clear();
        resetClassWide();
    }

    static void resetClassWide() {
        GameController::drilldown = GameController::down1 = false;
        GameController::gameover = GameController::levelcomplet = false;
    }

    GameController& controller() { return *GameController::instance.get(); }
    GameManager& gm() { return GameManager::Instance(); }
    float timeScale() const { return engine.time().timeScale; }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    /// Frames of real time; game time follows the time scale.
    void seconds(double s, float dt = kFrame) {
        for (double t = 0; t + 1e-6 < s; t += dt) engine.frame(dt);
    }

    /// Runs frames until a reloaded play scene's controller has started (an asynchronous load takes as many
    /// frames as the scene has slices); false when none came within `maxSeconds`.
    bool untilNewController(uint64_t old, double maxSeconds = 2) {
        for (double t = 0; t < maxSeconds; t += kFrame) {
            if (GameController::instance && GameController::instance->id() != old) return true;
            engine.frame(kFrame);
        }
        return false;
    }

    /// Any object of that name, active or not.
    rw::GameObject& object(const std::string& name) {
        rw::GameObject* o = engine.world().findIncludingInactive(name);
        if (!o) throw std::runtime_error("no object '" + name + "' in the play scene");
        return *o;
    }
    rw::GameObject& ref(rw::ObjectRef r) {
        rw::GameObject* o = engine.world().get(r);
        if (!o) throw std::runtime_error("a reference of the controller names no object");
        return *o;
    }
    bool active(const std::string& name) { return object(name).activeInHierarchy(); }
    bool rendered(const std::string& name) {
        rw::GameObject& o = object(name);
        if (auto* s = o.getComponent<rw::Sprite>()) return s->visible;
        auto* m = o.getComponent<rw::MeshRenderer>();
        return m && m->enabled();
    }
    bool buttonEnabled(const std::string& name) { return object(name).getComponent<rw::SpriteButton>()->enabled(); }
    bool markerHidden(int index) {
        auto* manager = object("HudMarkers").getComponent<rw::HudMarkerManager>();
        return manager->marker(index)->hide;
    }
    float localX(const std::string& name) { return object(name).localPosition().x; }
    /// Calls a handler the way a scene binding does, by name on "GamePlay".
    void press(const std::string& handler) { object("GamePlay").sendMessage(handler); }

    /// An empty scene standing in for the menu (build index 0), so loads of it can be seen to happen.
    static constexpr const char* kMenuScene = "objects:\n  - name: MenuRoot\n";

    rw::test::TempDir temp;
    rw::test::LogCapture log;
    rw::Engine engine;
    rw::KeyValueStore store;
    rw::Device device;
};

/// Past the mission panel: OK pressed and the countdown running.
inline void startPlaying(PlayScene& s) {
    s.seconds(0.6);
    s.press("okbtn");
    s.seconds(0.6);
    ASSERT_TRUE(s.gm().b_IsTimeEnable);
}

}  // namespace playtest
