#pragma once

namespace rw {

struct Time;

/// A platform service stepped by the frame loop (physics, tweens, audio, ...). The game reaches it through
/// Engine::system<T>(); the engine knows nothing of what it does.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// One physics step, after every component's fixedUpdate.
    virtual void fixedStep(const Time&) {}
    /// Once a frame, after the components' update and the delayed calls and routines.
    virtual void update(const Time&) {}
    /// After the components' lateUpdate.
    virtual void lateUpdate(const Time&) {}
    /// The current scene's objects are about to be destroyed.
    virtual void sceneUnloading() {}
    /// The new scene's objects are in place and awake.
    virtual void sceneLoaded() {}
};

}  // namespace rw
