// Frames per second of whole frames (engine frame and scene drawing) at 1280x720 on an offscreen surface, the
// GPU working on one frame while the next is issued as in the game's loop, for the showroom and for a
// level-sized scene of about 300 meshes; with draw calls, batches and instances per frame as counters. Also the
// CPU side alone of that scene: reading what to draw from the world into sorted batches.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "game/art/game_art.hpp"
#include "platform/content/content.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/directional_light.hpp"
#include "platform/render/model.hpp"
#include "platform/render/orbit_camera.hpp"
#include "platform/render/render_components.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene_collector.hpp"
#include "platform/render/window.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

void buildPropField(rw::World& w) {
    w.beginBatch();
    rw::spawnModel(w, "terrain", nullptr);
    const char* props[] = {"cone", "rock", "barrier", "tree", "road_piece", "rock_small", "pine", "road_slab"};
    for (int i = 0; i < 300; ++i) {
        rw::GameObject* p = rw::spawnModel(w, props[i % 8], nullptr);
        p->setLocalPosition({float(i % 20) * 5 - 50, 0, float(i / 20) * 5 - 30});
        p->setLocalEulerAngles({0, float(i * 37 % 360), 0});
    }
    const char* vehicles[] = {"drill_truck", "road_truck", "mixer_truck", "suv"};
    for (int i = 0; i < 4; ++i) rw::spawnModel(w, vehicles[i], nullptr)->setLocalPosition({-12.f + 8 * float(i), 0, -40});
    rw::GameObject& sun = w.create("Sun");
    sun.setLocalEulerAngles({50, -150, 0});
    sun.addComponent<rw::DirectionalLight>();
    rw::GameObject& cam = w.create("Camera");
    cam.addComponent<rw::Camera>();
    auto* orbit = cam.addComponent<rw::OrbitCamera>();
    orbit->target = {0, 0, 0};
    orbit->distance = 60;
    orbit->yaw = 200;
    orbit->pitch = 25;
    orbit->autoRotate = 10;
    w.endBatch();
}

void runFrames(benchmark::State& state, const std::function<void(rw::World&)>& build) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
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
    rw::Engine engine;
    gameart::registerGameArt(engine.types());  // the vehicles
    rw::registerRenderComponents(engine.types());
    build(engine.world());
    engine.onRender = [&] { renderer->render(engine.world(), kWidth, kHeight); };
    for (int i = 0; i < 3; ++i) engine.frame(1.f / 60);  // uploads and first-use work out of the timing
    renderer->finish();
    for (auto _ : state) engine.frame(1.f / 60);
    renderer->finish();  // the last frame's wait, one frame among hundreds, falls outside the timing
    state.SetItemsProcessed(state.iterations());
    const rw::RenderStats& s = renderer->stats();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["batches"] = s.batches;
    state.counters["instances"] = s.instances;
    state.counters["triangles"] = s.triangles;
}

void loadShowroom(rw::World& w) {
    rw::TypeRegistry types;
    rw::registerRenderComponents(types);
    if (const auto loaded = rw::loadSceneFile(w, types, rw::findContentRoot() + "/scenes/showroom.yaml"); !loaded)
        std::fprintf(stderr, "bench_render: %s\n", loaded.error().c_str());
}

void BM_Showroom(benchmark::State& state) { runFrames(state, loadShowroom); }
void BM_ThreeHundredMeshes(benchmark::State& state) { runFrames(state, buildPropField); }

void BM_CollectThreeHundredMeshes(benchmark::State& state) {
    rw::Engine engine;
    gameart::registerGameArt(engine.types());
    rw::registerRenderComponents(engine.types());
    buildPropField(engine.world());
    engine.frame(1.f / 60);
    rw::SceneFrame frame;
    for (auto _ : state) {
        rw::collectScene(engine.world(), frame);
        benchmark::DoNotOptimize(frame.batches.data());
    }
    state.counters["batches"] = double(frame.batches.size());
    state.counters["instances"] = double(frame.instances.size());
}

}  // namespace

BENCHMARK(BM_Showroom)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ThreeHundredMeshes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_CollectThreeHundredMeshes)->Unit(benchmark::kMicrosecond);
