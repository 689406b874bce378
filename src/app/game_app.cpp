#include "app/game_app.hpp"

#include <cstdio>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace app {

int runGame(const AppOptions& o) {
    rw::log::usePlainFormat();
    rw::log::setLevel(o.logLevel);

    rw::Engine engine;
    const float dt = o.dt.value_or(1.f / 60);
    const int frames = o.frames > 0 ? o.frames : 1;
    for (int i = 0; i < frames; ++i) engine.frame(dt);

    if (o.dumpState) {
        std::printf("Time.timeScale = %g\n", double(engine.time().timeScale));
        std::printf("Scene.active = %s\n", engine.scenes().activeName().c_str());
        std::printf("Scene.index = %d\n", engine.scenes().activeIndex());
    }
    return 0;
}

}  // namespace app
