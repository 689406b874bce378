#pragma once

namespace rw {
class Engine;
}

namespace app {

/// Registers every component type and adds every system the game runs with.
void setUpEngine(rw::Engine& engine);

}  // namespace app
