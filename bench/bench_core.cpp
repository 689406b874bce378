// Engine core costs: frame dispatch against a plain vector of virtual objects, lookups, delayed calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/engine.hpp"

namespace {

// Times an engine frame over components that each do one small addition, and sets it against the
// same additions made by virtual calls on objects held in a plain vector. Lookup by name and
// delayed calls by method name are timed in engines of their own. Setup stays outside the timed
// loops.
class Counter : public rw::Component {
    RW_COMPONENT(Counter)
public:
    // The string is the key that BM_DelayedCalls10k passes to invoke, so both must change
    // together.
    static void describe(rw::TypeBuilder<Counter>& t) { t.method("tick", &Counter::tick); }
    void update() override { value += 1; }
    void tick() { value += 1; }
    int value = 0;
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void update() = 0;
};
// Two implementations, as any real game has many: the compiler cannot turn the virtual call into a direct one.
struct PlainCounter : PlainBase {
    void update() override { value += 1; }
    int value = 0;
};
struct PlainOtherCounter : PlainBase {
    void update() override { value += 2; }
    int value = 0;
};

class OtherCounter : public rw::Component {
    RW_COMPONENT(OtherCounter)
public:
    static void describe(rw::TypeBuilder<OtherCounter>&) {}
    void update() override { value += 2; }
    int value = 0;
};

void BM_EngineUpdate(benchmark::State& state) {
    rw::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        rw::GameObject& o = engine.world().create("o" + std::to_string(i));
        if (i % 2)
            o.addComponent<Counter>();
        else
            o.addComponent<OtherCounter>();
    }
    // A zero-length frame first, so that work done only once for new components is not timed.
    engine.frame(0);
    for (auto _ : state) engine.frame(0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The run with no objects gives the fixed cost of a frame, to subtract from the other figure.
BENCHMARK(BM_EngineUpdate)->Arg(10000)->Arg(0);

void BM_PlainVirtualUpdate(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < state.range(0); ++i) {
        if (i % 2)
            objects.push_back(std::make_unique<PlainCounter>());
        else
            objects.push_back(std::make_unique<PlainOtherCounter>());
    }
    for (auto _ : state) {
        for (auto& o : objects) o->update();
        // Makes the compiler treat the counters as observed, so it cannot merge or drop the
        // additions.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualUpdate)->Arg(10000);

void BM_FindByName(benchmark::State& state) {
    rw::Engine engine;
    for (int i = 0; i < 10000; ++i) engine.world().create("o" + std::to_string(i));
    const std::string name = "o7777";
    for (auto _ : state) benchmark::DoNotOptimize(engine.world().find(name));
}
BENCHMARK(BM_FindByName);

void BM_DelayedCalls10k(benchmark::State& state) {
    rw::Engine engine;
    auto* c = engine.world().create("c").addComponent<Counter>();
    engine.frame(0);
    for (auto _ : state) {
        // The 0.02 s frame outlasts the 0.01 s delay, so each iteration's calls fall due within it
        // and do not pile up.
        for (int i = 0; i < 10000; ++i) c->invoke("tick", 0.01f);
        engine.frame(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_DelayedCalls10k);

}  // namespace
