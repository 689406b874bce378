// One frame, in this order:
//   1. clocks: real delta in, game delta = real delta x time scale (a long frame counts as maximumDeltaTime)
//   2. start() of every component woken since the last frame
//   3. fixed steps while the accumulated game time covers them: components' fixedUpdate, then each system's
//      fixedStep (physics steps there and delivers its contacts)
//   4. start() of components created during the fixed steps
//   5. components' update()
//   6. delayed calls that fell due, then timed routines whose wait is over
//   7. systems' update (tweens move and call their completion methods here)
//   8. components' lateUpdate(), then systems' lateUpdate (cameras ease here)
//   9. onRender: drawing reads the scene and changes nothing
//  10. end of frame: routines waiting for it, destruction of what was destroyed, a pending scene load
// Time scale 0 therefore freezes fixed steps, game-time waits, delayed calls and tweens, not real-time waits.
#include <algorithm>

#include "platform/core/engine.hpp"

namespace rw {

void Engine::frame(float realSeconds) {
    realSeconds = std::max(0.f, realSeconds);
    Time& t = m_time;
    ++t.frameCount;
    t.unscaledDeltaTime = realSeconds;
    t.unscaledTime += realSeconds;
    const float scaled = std::min(realSeconds, t.maximumDeltaTime) * std::max(0.f, t.timeScale);

    m_world.runStarts();

    m_fixedAccumulator += scaled;
    const float step = t.fixedDeltaTime > 0 ? t.fixedDeltaTime : 0.02f;
    const double frameStartTime = t.time;
    // Fixed steps move the game clock in whole steps; the frame's own clock reading is set after them.
    int steps = 0;
    while (m_fixedAccumulator + 1e-9 >= step && steps < 64) {
        m_fixedAccumulator -= step;
        ++steps;
        t.deltaTime = step;
        t.time = frameStartTime + double(step) * steps;
        m_world.fixedUpdate();
        for (auto& s : m_systems) s->fixedStep(t);
    }
    if (steps == 64) m_fixedAccumulator = 0;  // hopelessly behind: drop the backlog rather than spiral
    t.time = frameStartTime + scaled;
    t.deltaTime = scaled;

    m_world.runStarts();
    m_world.update();
    m_world.scheduler().runFrame(t);
    for (auto& s : m_systems) s->update(t);
    m_world.lateUpdate();
    for (auto& s : m_systems) s->lateUpdate(t);

    if (onRender) onRender();

    m_world.scheduler().runEndOfFrame(t);
    m_world.flushDestroyed();
    m_scenes.endOfFrame();
}

}  // namespace rw
