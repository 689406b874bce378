// Tween stepping cost: many objects sliding at once, as dialogs, arrows and spinning props do.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/tween/tween_runner.hpp"

namespace {

/// One frame with 1,000 running move tweens (looping, so none ends while measured), the whole frame included.
void BM_Tweens1000(benchmark::State& state) {
    rw::Engine engine;
    auto& tweens = engine.addSystem(std::make_unique<rw::TweenRunner>(engine));
    for (int i = 0; i < 1000; ++i) {
        rw::GameObject& o = engine.world().create("o" + std::to_string(i));
        tweens.moveTo(o, {{"position", rw::Vec3(i, 1, -i)}, {"time", 2}, {"easeType", "easeOutQuad"},
                          {"looptype", "pingPong"}});
    }
    engine.frame(1 / 60.f);
    for (auto _ : state) engine.frame(1 / 60.f);
    if (tweens.count() != 1000) state.SkipWithError("tweens ended while measured");
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Tweens1000);

/// The cost of asking again for a tween that is already running, which a component may do every frame.
void BM_IdenticalRequest(benchmark::State& state) {
    rw::Engine engine;
    auto& tweens = engine.addSystem(std::make_unique<rw::TweenRunner>(engine));
    rw::GameObject& drum = engine.world().create("Mixer");
    const rw::TweenArgs args{{"x", 35}, {"time", 1}, {"isLocal", true}, {"looptype", "pingPong"},
                             {"easetype", "linear"}};
    tweens.rotateTo(drum, args);
    for (auto _ : state) tweens.rotateTo(drum, args);
    if (tweens.count() != 1) state.SkipWithError("the repeated request was not ignored");
}
BENCHMARK(BM_IdenticalRequest);

}  // namespace
