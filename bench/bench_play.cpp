// The play scene headless: the cost of a frame of level 1 with the truck driving (components, physics,
// tweens, the countdown), as a multiple of real time at 60 frames a second, and the cost of loading the scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/frontend/loading.hpp"
#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/gameplay_components.hpp"
#include "game/missions/mission_components.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/state_components.hpp"
#include "platform/content/content_root.hpp"
#include "platform/content/yaml_scene_reader.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input_state.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/render_components.hpp"
#include "platform/sprites/register_sprite_components.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/register_ui_components.hpp"
#include "platform/vehicle/vehicle_components.hpp"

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
        GameManager::Instance().bus_Number = 1;
        engine.provide(&store);
        engine.provide(&input);
        rw::TypeRegistry& t = engine.types();
        registerStateComponents(t);
        rw::registerSpriteComponents(t);
        rw::registerUiComponents(t);
        rw::registerRenderComponents(t);
        rw::registerPhysicsComponents(t);
        rw::registerVehicleComponents(t);
        registerGameplayComponents(t);
        registerMissionComponents(t);
        t.add<Loading>();
        engine.addSystem(std::make_unique<rw::PhysicsWorld>(engine));
        engine.addSystem(std::make_unique<rw::TweenRunner>(engine));
        // Comes after the registrations, so the component types named in the scene are known when
        // it is read.
        engine.scenes().setReader(std::make_shared<rw::YamlSceneReader>(engine.types()));
    }
    // Empties the world while the store, the input and the systems still exist for components to
    // use as they go.
    ~Play() { engine.world().clear(); }

    rw::SceneEntry scene{2, "Gameplay", rw::findContentRoot() + "/scenes/Gameplay.yaml"};
    rw::KeyValueStore store;
    rw::InputState input;
    // Declared last, so destroyed first: it was given pointers to store and input.
    rw::Engine engine;
};

void BM_PlaySceneFrameLevel1(benchmark::State& state) {
    Play p;
    // loadNow returns an error text on failure and nothing on success.
    if (auto e = p.engine.scenes().loadNow(p.scene)) {
        state.SkipWithError(e->c_str());
        return;
    }
    // About 0.67 s of game time for the scene to start before the message is sent.
    for (int i = 0; i < 40; ++i) p.engine.frame(kFrame);
    p.engine.world().find("GamePlay")->sendMessage("okbtn");
    // Circling on the work site, so every frame has a vehicle rolling on the ground under it.
    p.input.setVirtual("throttle", 0.6f);
    p.input.setVirtual("steerRight", 1);
    for (int i = 0; i < 40; ++i) p.engine.frame(kFrame);
    for (auto _ : state) p.engine.frame(kFrame);
    const rw::GameObject* truck = p.engine.world().find("Model_Trucks_Flatbed");
    // Shows whether the truck stayed on the ground; 0 also stands for a truck that was not found.
    state.counters["truck_height"] = truck ? truck->position().y : 0;
    // Simulated seconds per measured second: 600 frames are 10 s, so finishing them in 0.5 s gives
    // 20.
    state.counters["x_real_time"] =
        benchmark::Counter(double(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlaySceneFrameLevel1)->Unit(benchmark::kMicrosecond);

void BM_PlaySceneLoad(benchmark::State& state) {
    Play p;
    for (auto _ : state) {
        if (auto e = p.engine.scenes().loadNow(p.scene)) {
            state.SkipWithError(e->c_str());
            return;
        }
        // Clearing is not timed, and it gives the next load an empty world.
        state.PauseTiming();
        p.engine.world().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaySceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
