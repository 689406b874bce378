// The play scene headless, set up and fed as `--headless` runs it (every system the game adds, the 2D screens
// laying out without painting, sound silent, the screen bridge handing each frame's input on): the cost of a
// frame of level 1 with the truck driving, as a multiple of real time at 60 frames a second, and the cost of
// loading the scene; a frame with the truck held at level 1's first drilling point with the arm raised, where
// the drilling components switch the HUD on every trigger contact; and reading the game's controls as a frame
// does.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/engine_setup.hpp"
#include "app/screen_bridge.hpp"
#include "game/gameplay/game_controls.hpp"
#include "game/state/game_manager.hpp"
#include "platform/content/content_root.hpp"
#include "platform/content/yaml_scene_reader.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/device/device.hpp"
#include "platform/draw2d/draw_list_2d.hpp"
#include "platform/input/input_state.hpp"
#include "platform/render/renderer.hpp"
#include "platform/store/key_value_store.hpp"

namespace {

// Sets up an engine without window or renderer, with the game's components registered and the
// physics and tween systems added, then loads the gameplay scene from the content folder. One
// benchmark starts play, drives the truck and times frames; the other times repeated loads. Both
// build a Play, whose constructor resets the process-wide GameManager so that nothing carries over
// from an earlier run.
constexpr float kFrame = 1.f / 60;

struct Play {
    Play() {
        rw::log::setLevel("off");
        GameManager::ResetForTests();
        GameManager& gm = GameManager::Instance();
        gm.i_CurrentLevel = 1;
        gm.i_GameMode = 1;
        gm.bus_Number = 1;
        engine.provide(&input);
        engine.provide(&overlay);
        rw::installTextMeasure(overlay);
        app::setUpEngine(engine, {&store, &device, true, true, nullptr, nullptr});
        engine.scenes().setReader(std::make_shared<rw::YamlSceneReader>(engine.types()));
    }
    ~Play() { engine.world().clear(); }

    /// One frame as the headless loop runs it.
    void frame() {
        input.beginFrame();
        input.screenWidth = 1280;
        input.screenHeight = 720;
        screen.feed(engine, input);
        engine.frame(kFrame);
        overlay.clear();
    }

    /// Loads level 1 and plays past its mission panel; false (the benchmark skipped) when the scene cannot load.
    bool startLevel(benchmark::State& state) {
        if (const rw::Status loaded = engine.scenes().loadNow(scene); !loaded) {
            state.SkipWithError(loaded.error().c_str());
            return false;
        }
        for (int i = 0; i < 40; ++i) frame();
        engine.world().find("GamePlay")->sendMessage("okbtn");
        return true;
    }

    rw::SceneEntry scene{2, "Gameplay", rw::findContentRoot() + "/scenes/Gameplay.yaml"};
    rw::KeyValueStore store;
    rw::Device device;
    rw::InputState input;
    rw::Overlay2D overlay;
    app::ScreenBridge screen;
    rw::Engine engine;
};

void BM_PlaySceneFrameLevel1(benchmark::State& state) {
    Play p;
    if (!p.startLevel(state)) return;
    // Circling on the work site, so every frame has a vehicle rolling on the ground under it.
    p.input.setVirtual("throttle", 0.6f);
    p.input.setVirtual("steerRight", 1);
    for (int i = 0; i < 40; ++i) p.frame();
    for (auto _ : state) p.frame();
    const rw::GameObject* truck = p.engine.world().find("Model_Trucks_Flatbed");
    state.counters["truck_height"] = truck ? truck->position().y : 0;
    state.counters["x_real_time"] =
        benchmark::Counter(double(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlaySceneFrameLevel1)->Unit(benchmark::kMicrosecond);

void BM_PlaySceneFrameLevel1Drilling(benchmark::State& state) {
    Play p;
    if (!p.startLevel(state)) return;
    for (int i = 0; i < 40; ++i) p.frame();
    // At the first point, as its zone puts the truck there: the truck touches the point's trigger on every
    // physics step from now on, and with the arm up each of those steps moves the HUD's arrow.
    rw::GameObject* truck = p.engine.world().find("Model_Trucks_Flatbed");
    if (!truck) {
        state.SkipWithError("no drilling truck");
        return;
    }
    truck->setLocalPosition({657.3f, 195.2f, -117.06f});
    truck->setLocalEulerAngles({0, 90, 0});
    for (int i = 0; i < 10; ++i) p.frame();
    GameManager::Instance().up = true;
    for (int i = 0; i < 10; ++i) p.frame();
    for (auto _ : state) p.frame();
    state.counters["truck_x"] = truck->position().x;  // held at the point: 657.3
    state.counters["x_real_time"] =
        benchmark::Counter(double(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlaySceneFrameLevel1Drilling)->Unit(benchmark::kMicrosecond);

// Every action of the game's controls read as held and as pressed, with a key and a pad button held.
void BM_ReadPlayControls(benchmark::State& state) {
    const rw::InputBindings controls = gameControls();
    rw::InputState input;
    input.setKey("W", true);
    input.padConnected(1, "pad");
    input.setPadButton(1, "X", true);
    input.setVirtual("steerRight", 1);
    float sum = 0;
    for (auto _ : state) {
        for (const rw::InputBinding& b : controls.all()) {
            sum += controls.value(input, b.action);
            sum += controls.pressed(input, b.action) ? 1.f : 0.f;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(controls.all().size()));
}
BENCHMARK(BM_ReadPlayControls)->Unit(benchmark::kNanosecond);

// The play scene loaded from its files (/0), and loaded again once read (/1: the level after a level, or a
// level again after the menu).
void BM_PlaySceneLoad(benchmark::State& state) {
    Play p;
    const bool readBefore = state.range(0) != 0;
    for (auto _ : state) {
        if (!readBefore) {
            state.PauseTiming();
            p.engine.scenes().setReader(std::make_shared<rw::YamlSceneReader>(p.engine.types()));
            state.ResumeTiming();
        }
        if (const rw::Status loaded = p.engine.scenes().loadNow(p.scene); !loaded) {
            state.SkipWithError(loaded.error().c_str());
            return;
        }
        state.PauseTiming();
        p.engine.world().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaySceneLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
