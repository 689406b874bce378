#include "app/game_app.hpp"

#include <cstdio>
#include <memory>

#include "app/engine_setup.hpp"
#include "app/state_dump.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/store/key_value_store.hpp"

namespace app {

namespace {

std::unique_ptr<rw::KeyValueStore> openStore(const AppOptions& o) {
    const std::string dir = o.dataDir.empty() ? rw::KeyValueStore::defaultDirectory().string() : o.dataDir;
    auto store = dir.empty() ? std::make_unique<rw::KeyValueStore>() : std::make_unique<rw::KeyValueStore>(dir);
    if (!store->openReport().empty()) rw::log::warn("{}", store->openReport());
    return store;
}

}  // namespace

int runGame(const AppOptions& o) {
    rw::log::usePlainFormat();
    rw::log::setLevel(o.logLevel);

    std::unique_ptr<rw::KeyValueStore> store = openStore(o);
    rw::Engine engine;
    engine.provide(store.get());
    setUpEngine(engine);

    const float dt = o.dt.value_or(1.f / 60);
    const int frames = o.frames > 0 ? o.frames : 1;
    for (int i = 0; i < frames; ++i) engine.frame(dt);

    if (o.dumpState) printState(engine, stdout);
    if (o.dumpPrefs) printPrefs(*store, stdout);
    return 0;
}

}  // namespace app
