/*
 * Turns objects either by a small step each frame or by one tween started at the beginning.
 */
#include "game/missions/spinners.hpp"

#include "platform/core/engine.hpp"
#include "platform/tween/tween_runner.hpp"

namespace {

/// A turn about the object's own axis.
void turnAbout(rw::GameObject& object, rw::Vec3 axis, float degrees) {
    // Multiplying on the right turns about the object's own axis, not its parent's. At 180 degrees
    // a second, a frame of 0.02 s adds 3.6 degrees.
    object.setLocalRotation(object.localRotation() * glm::angleAxis(glm::radians(degrees), axis));
}

void rotateTo(rw::Engine& engine, rw::GameObject& object, const rw::TweenArgs& args) {
    if (rw::TweenRunner* tweens = engine.system<rw::TweenRunner>()) tweens->rotateTo(object, args);
}

}  // namespace

void SteadySpin::update() {
    turnAbout(gameObject(), m_axis, kDegreesPerSecond * engine().time().deltaTime);
}

void LoopRotate::start() {
    rotateTo(engine(), gameObject(), {{"z", kZ}, {"speed", kDegreesPerSecond}, {"loopType", "loop"},
                                      {"easeType", "linear"}});
}

void Rotation::start() {
    // Applied before the tween is started, so the wind-down begins from the nudged pose.
    turnAbout(gameObject(), {0, 0, 1}, kNudge);
    rotateTo(engine(), gameObject(), {{"z", kZ}, {"speed", kDegreesPerSecond}, {"easeType", "linear"}});
}
