#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/content/content.hpp"
#include "platform/core/engine.hpp"
#include "platform/sprites/art_book.hpp"
#include "platform/sprites/register_sprite_components.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/sprites/sprite_library.hpp"
#include "platform/ui/register_ui_components.hpp"
#include "platform/ui/ui_painter.hpp"

namespace {

// One frame of the lab scene (every widget, the sprite HUD, two markers, a stick): layout, draw list and
// hit targets, with a finger held on the stick so input is routed too. The art is rasterised beforehand.
void BM_LabFrame(benchmark::State& state) {
    rw::Engine engine;
    rw::Overlay2D overlay;
    rw::registerUiComponents(engine.types());
    rw::registerSpriteComponents(engine.types());
    engine.provide(&overlay);
    auto& screen = engine.addSystem(std::make_unique<rw::Screen2D>(engine));
    rw::addUiToolkit(screen);
    if (const auto loaded = rw::loadSceneFile(engine.world(), engine.types(), rw::findContentRoot() + "/scenes/uilab.yaml");
        !loaded) {
        state.SkipWithError(loaded.error().c_str());
        return;
    }
    const rw::Mat4 proj = glm::perspective(glm::radians(60.f), 1280.f / 720.f, 0.1f, 500.f);
    screen.setSceneProjection({proj * glm::lookAt(rw::Vec3(0), rw::Vec3(0, 0, -1), rw::Vec3(0, 1, 0)), {1280, 720}});
    engine.frame(1.f / 60);
    size_t items = 0;
    for (auto _ : state) {
        overlay.clear();
        rw::ScreenInput in;
        in.pointers.push_back({0, {310, 580}, false, false});
        screen.setInput(in);
        engine.frame(1.f / 60);
        items = 0;
        for (const auto& l : overlay.layers()) items += l.items.size();
    }
    state.counters["draw_items"] = double(items);
    state.counters["hit_targets"] = double(screen.pointers().targets().size());
}
BENCHMARK(BM_LabFrame)->Unit(benchmark::kMicrosecond);

// Drawing and rasterising every standard collection at a scale: what the art costs at start-up, and again
// after a change of screen size.
void BM_StandardArt(benchmark::State& state) {
    const float scale = float(state.range(0)) / 4.f;
    for (auto _ : state) {
        rw::SpriteLibrary lib;
        rw::addStandardArt(lib);
        for (const auto& name : lib.collectionNames()) benchmark::DoNotOptimize(lib.collection(name)->atlas(scale).rgba.data());
    }
    state.SetLabel("pixels per point " + std::to_string(scale).substr(0, 4));
}
BENCHMARK(BM_StandardArt)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
