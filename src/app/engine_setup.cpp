#include "app/engine_setup.hpp"

#include <memory>

#include "game/state/state_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/tween/tween_runner.hpp"

namespace app {

void setUpEngine(rw::Engine& engine) {
    registerStateComponents(engine.types());
    engine.addSystem(std::make_unique<rw::TweenRunner>(engine));
}

}  // namespace app
