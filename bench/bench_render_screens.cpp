// The game's own screens drawn as in a window at 1280x720 offscreen: the 2D screens (the menu with and without
// the first run's questions, the level selection and its loading screen) beside level 1's play scene, so a
// screen that costs more to draw than a level shows up here. Same loop as the game: one frame in flight.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "app/engine_setup.hpp"
#include "game/gameplay/loading_screen_service.hpp"
#include "game/state/game_manager.hpp"
#include "platform/content/content.hpp"
#include "platform/content/yaml_scene_reader.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/device/device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/window.hpp"
#include "platform/store/key_value_store.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrame = 1.f / 60;

struct Screen {
    const char* scene;
    bool firstRun;                               ///< a fresh store: the menu asks its first-run questions
    int level;                                   ///< the play scene's level, as the level selection starts it
    std::function<void(rw::Engine&)> afterLoad;  ///< puts the screen in the state measured
};

void runScreen(benchmark::State& state, const Screen& screen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    rw::log::setLevel("off");
    const auto window = rw::Window::open({"bench", kWidth, kHeight, false, false});
    if (!window) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    auto created = rw::Renderer::create();
    if (!created) {
        state.SkipWithError(created.error().c_str());
        return;
    }
    std::unique_ptr<rw::Renderer> renderer = std::move(*created);
    GameManager::ResetForTests();
    if (screen.level > 0) {
        GameManager& gm = GameManager::Instance();
        gm.i_CurrentLevel = screen.level;
        gm.i_GameMode = 1;
        gm.bus_Number = 1;
    }
    rw::KeyValueStore store;
    if (!screen.firstRun) {
        store.setInt("Privacy", 1);
        store.setInt("ConsentSet", 1);
    }
    rw::Device device;
    rw::InputState input;
    rw::Overlay2D overlay;
    rw::installTextMeasure(overlay);
    {
        rw::Engine engine;
        engine.provide(&input);
        engine.provide(&overlay);
        app::setUpEngine(engine, {&store, &device, false, true, nullptr, nullptr});
        const std::string root = rw::findContentRoot();
        auto buildList = rw::readBuildList(rw::buildListPath(root));
        if (!buildList) {
            state.SkipWithError(buildList.error().c_str());
            return;
        }
        engine.scenes().setBuildList(std::move(*buildList));
        engine.scenes().setReader(std::make_shared<rw::YamlSceneReader>(engine.types()));
        if (const rw::Status loaded = engine.scenes().loadNow(*engine.scenes().entry(std::string(screen.scene)));
            !loaded) {
            state.SkipWithError(loaded.error().c_str());
            return;
        }
        engine.onRender = [&] { renderer->render(engine.world(), kWidth, kHeight, &overlay); };
        auto frame = [&] {
            input.beginFrame();
            input.screenWidth = kWidth;
            input.screenHeight = kHeight;
            engine.frame(kFrame);
        };
        for (int i = 0; i < 30; ++i) frame();  // the slide-ins settle, uploads are done
        if (screen.afterLoad) screen.afterLoad(engine);
        for (int i = 0; i < 30; ++i) frame();
        renderer->finish();
        for (auto _ : state) frame();
        renderer->finish();
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["draw_calls"] = renderer->stats().drawCalls;
        engine.onRender = nullptr;
        engine.world().clear();
    }
}

void startLevel(rw::Engine& engine) {
    if (rw::GameObject* play = engine.world().find("GamePlay")) play->sendMessage("okbtn");
}

void showLoading(rw::Engine& engine) {
    // The loading screen as the level selection shows it, held long enough never to move on while measured.
    if (auto* loading = engine.service<LoadingScreenService>()) loading->LoadingScreen(2, 1e6f);
}

void BM_MenuFirstRun(benchmark::State& s) { runScreen(s, {"MainMenu", true, 0, {}}); }
void BM_Menu(benchmark::State& s) { runScreen(s, {"MainMenu", false, 0, {}}); }
void BM_LevelSelection(benchmark::State& s) { runScreen(s, {"LevelSelection", false, 0, {}}); }
void BM_LoadingScreen(benchmark::State& s) { runScreen(s, {"LevelSelection", false, 0, showLoading}); }
void BM_Level1(benchmark::State& s) { runScreen(s, {"Gameplay", false, 1, startLevel}); }

}  // namespace

BENCHMARK(BM_MenuFirstRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_Menu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_LevelSelection)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_LoadingScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_Level1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
