#include "platform/core/engine.hpp"

namespace rw {

Engine::Engine() : m_world(*this), m_scenes(m_world) {
    m_scenes.onUnloading = [this] {
        for (auto& s : m_systems) s->sceneUnloading();
    };
    m_scenes.onLoaded = [this] {
        for (auto& s : m_systems) s->sceneLoaded();
    };
}

Engine::~Engine() {
    // Components may still talk to systems on their way out, so the objects go first.
    m_world.clear();
    m_systems.clear();
    m_locals.clear();
}

}  // namespace rw
