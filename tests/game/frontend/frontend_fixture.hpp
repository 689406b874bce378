#pragma once
// The front end in an engine driven by hand, set up as the game sets itself up: every component type the
// menus, the selections, the play scene and the track use; the tween, audio (null device), physics and 2D
// screen systems with the UI toolkit; an in-memory preference store; a device whose network is forced and
// whose link opener is a program that does not exist (links are seen in the log, nothing is started); the
// input state; the shipped link settings. No ads SDK: the ad manager waits offline, as without a network. Scenes come
// from content/ (the real ones) or from YAML text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"
#include "game/ads/ads_components.hpp"
#include "game/audio/sounds_manager.hpp"
#include "game/frontend/frontend_components.hpp"
#include "game/frontend/link_settings.hpp"
#include "game/frontend/loading.hpp"
#include "game/frontend/m_controller.hpp"
#include "game/frontend/rate_us_script.hpp"
#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/gameplay_components.hpp"
#include "game/missions/mission_components.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/state_components.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/content/content.hpp"
#include "platform/core/engine.hpp"
#include "platform/device/device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/render_components.hpp"
#include "platform/sprites/register_sprite_components.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/register_ui_components.hpp"
#include "platform/ui/ui_painter.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/vehicle/vehicle_components.hpp"

namespace fronttest {

constexpr float kFrame = 1.f / 60;

inline std::string contentRoot() { return rw::findContentRoot(); }

/// Every type the game's scenes are made of.
inline void registerAllTypes(rw::Engine& engine) {
    rw::TypeRegistry& types = engine.types();
    rw::registerPhysicsComponents(types);
    rw::registerVehicleComponents(types);
    rw::registerRenderComponents(types);
    rw::registerUiComponents(types);
    rw::registerSpriteComponents(types);
    rw::registerAudioComponents(types);
    registerStateComponents(types);
    registerGameplayComponents(types);
    registerMissionComponents(types);
    types.add<Loading>();
    registerFrontendComponents(types);
    registerSoundsManager(engine);
}

/// The systems the game runs with, and every type its scenes use.
inline void addSystemsAndTypes(rw::Engine& engine, rw::Vec2 screen) {
    engine.addSystem(std::make_unique<rw::PhysicsWorld>(engine));
    engine.addSystem(std::make_unique<rw::TweenRunner>(engine));
    engine.addSystem(std::make_unique<rw::AudioSystem>(rw::AudioSettings{.useDevice = false}));
    registerAllTypes(engine);
    // Without the ads SDK the ad manager waits offline: the menus must work the same either way.
    registerAdsComponents(engine.types());
    auto& screen2d = engine.addSystem(std::make_unique<rw::Screen2D>(engine));
    screen2d.setScreenSize(screen);
    rw::addUiToolkit(screen2d);
}

class Game {
public:
    struct Options {
        rw::Reachability network = rw::Reachability::Lan;
        rw::Vec2 screen{320, 180};  ///< small: the atlases are drawn at a fraction of their size
    };

    Game() : Game(Options{}) {}
    explicit Game(Options o) : device(deviceSettings()) {
        GameManager::ResetForTests();
        RateUsScript::iterationCounter = 2;
        device.forceReachability(o.network);
        device.setScreenSize(int(o.screen.x), int(o.screen.y));
        engine.provide(&store);
        engine.provide(&device);
        engine.provide(&input);
        auto loaded = LinkSettings::load(LinkSettings::pathIn(contentRoot()));
        if (!loaded) throw std::runtime_error(loaded.error());
        links = *loaded;
        engine.provide(&links);
        addSystemsAndTypes(engine, o.screen);
        engine.scenes().setReader(std::make_shared<rw::YamlSceneReader>(engine.types()));
    }
    ~Game() {
        engine.world().clear();
        GameController::drilldown = GameController::down1 = false;
        GameController::gameover = GameController::levelcomplet = false;
    }

    static rw::DeviceSettings deviceSettings() {
        rw::DeviceSettings s;
        s.opener = "rw-test-opener-that-does-not-exist";
        return s;
    }

    /// The shipped build list.
    void useContentScenes() {
        auto list = rw::readBuildList(rw::buildListPath(contentRoot()));
        if (!list) throw std::runtime_error(list.error());
        engine.scenes().setBuildList(std::move(*list));
    }
    /// Loads the scene of that index or name at once and runs its first frame.
    void open(int index) { open(*entryOrThrow(engine.scenes().entry(index), std::to_string(index))); }
    void open(const std::string& name) { open(*entryOrThrow(engine.scenes().entry(name), name)); }
    void open(const rw::SceneEntry& entry) {
        if (const rw::Status loaded = engine.scenes().loadNow(entry); !loaded) throw std::runtime_error(loaded.error());
        frame();
    }
    /// A scene from YAML text as build index `index`, opened at once.
    void openText(const std::string& yaml, int index = 0, const std::string& name = "Test") {
        const std::string path = temp.write(name + std::to_string(index) + ".yaml", yaml);
        auto list = engine.scenes().buildList();
        list.push_back({index, name, path});
        engine.scenes().setBuildList(list);
        open(rw::SceneEntry{index, name, path});
    }

    void frame(float dt = kFrame) { engine.frame(dt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(double s) {
        for (double t = 0; t + 1e-6 < s; t += kFrame) frame();
    }

    /// Any object of that name, active or not; "Parent/Child" names a child of the first object so named.
    rw::GameObject& object(const std::string& name) {
        const size_t slash = name.find('/');
        rw::GameObject* o = engine.world().findIncludingInactive(name.substr(0, slash));
        if (o && slash != std::string::npos) o = o->findChild(name.substr(slash + 1));
        if (!o) throw std::runtime_error("no object '" + name + "'");
        return *o;
    }
    bool active(const std::string& name) { return object(name).activeInHierarchy(); }
    /// Calls a handler the way a scene binding does.
    void send(const std::string& objectName, const std::string& method, int arg = 0) {
        object(objectName).sendMessage(method, arg);
    }

    /// Presses and releases at the centre of what the screen last drew for that object, as a finger would,
    /// then runs the frame that routes it. The press reaches whatever is on top there.
    void tap(const std::string& objectName) {
        const rw::GameObject& o = object(objectName);
        if (!o.activeInHierarchy()) throw std::runtime_error("'" + objectName + "' is not shown");
        const rw::HitTarget* found = nullptr;
        for (const rw::HitTarget& t : screen().pointers().targets())
            if (t.object == o.ref()) found = &t;
        if (!found) throw std::runtime_error("'" + objectName + "' was not drawn last frame");
        const rw::Vec2 at = found->rect.center();
        screen().setInput({{{0, at, true, true}}, {}});
        frame();
    }
    /// Holds the back key for one frame, then lets it go in the next.
    void pressBack() {
        input.beginFrame();
        input.setKey("Escape", true);
        frame();
        input.beginFrame();
        input.setKey("Escape", false);
        frame();
    }

    rw::Screen2D& screen() { return *engine.system<rw::Screen2D>(); }
    rw::TweenRunner& tweens() { return *engine.system<rw::TweenRunner>(); }
    const std::string& sceneName() const { return engine.scenes().activeName(); }
    int sceneIndex() const { return engine.scenes().activeIndex(); }
    /// Lines logged since the fixture was made that contain `text`.
    int logged(const std::string& text) const {
        int n = 0;
        for (const std::string& line : log.lines()) n += line.find(text) != std::string::npos;
        return n;
    }

    rw::test::LogCapture log;
    rw::Engine engine;
    rw::KeyValueStore store;
    rw::Device device;
    rw::InputState input;
    LinkSettings links;
    rw::test::TempDir temp;

private:
    static const rw::SceneEntry* entryOrThrow(const rw::SceneEntry* e, const std::string& what) {
        if (!e) throw std::runtime_error("no scene " + what + " in the build list");
        return e;
    }
};

}  // namespace fronttest
