/*
 * Keeps the tweens of each object in a group and steps them by game time. tweenTo parses a request
 * and either parks it until its delay has passed or starts it at once through begin and advance.
 * update then starts due tweens, writes their values, sweeps the dead ones and finally sends
 * completion messages. m_groupIndex maps an object to its position in m_groups and must be rebuilt
 * whenever groups are removed.
 */
#include "platform/tween/tween_runner.hpp"

#include <cmath>

#include "platform/core/engine.hpp"

namespace rw {

namespace {

/// An Euler angle read back in 0..360 as -180..180: game code writes signed angles, and an arm at -10 degrees
/// reads back as 350; going from 350 to 12 would swing it the long way round.
float signedAngle(float degrees) {
    // fmod keeps the sign of its input, hence a correction on both sides: -190 becomes 170, 540
    // becomes 180. The result lies above -180 and goes up to 180 inclusive.
    float a = std::fmod(degrees, 360.f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

}  // namespace

TweenRunner::TweenRunner(Engine& engine) : m_world(engine.world()), m_time(engine.time()) {}

TweenRunner::Group* TweenRunner::group(ObjectRef ref) {
    auto it = m_groupIndex.find(ref);
    return it == m_groupIndex.end() ? nullptr : &m_groups[it->second];
}

const TweenRunner::Group* TweenRunner::group(ObjectRef ref) const {
    auto it = m_groupIndex.find(ref);
    return it == m_groupIndex.end() ? nullptr : &m_groups[it->second];
}

void TweenRunner::tweenTo(GameObject& object, const TweenProperty& property, const TweenArgs& args) {
    std::optional<TweenRequest> request = TweenRequest::parse(property, object, args);
    if (!request) return;
    Group* g = group(object.ref());
    if (g) {
        for (const Tween& t : g->tweens)
            if (!t.dead && t.request == *request) return;  // the same tween is already under way
    } else {
        // The index is taken before the group is added, so it equals the position the new group
        // will get.
        m_groupIndex[object.ref()] = m_groups.size();
        g = &m_groups.emplace_back(Group{object.ref(), {}});
    }
    const double now = m_time.time;
    Tween tween{*request};
    tween.startTime = now + request->delay;
    if (request->delay > 0) {
        g->tweens.push_back(std::move(tween));
        return;
    }
    begin(*g, tween, object);
    std::erase_if(g->tweens, [](const Tween& t) { return t.dead; });
    // The first value is written within the request itself. If the tween has arrived, its
    // completion is only queued here; the next update delivers it.
    if (!advance(tween, object, now)) g->tweens.push_back(std::move(tween));  // time 0 ends at once
}

// Replaced tweens are only marked dead, not erased, because update calls this while it iterates
// over the same vector.
void TweenRunner::begin(Group& g, Tween& tween, GameObject& object) {
    for (Tween& other : g.tweens)
        if (&other != &tween && other.started && other.request.property == tween.request.property)
            other.dead = true;
    const TweenRequest& r = tween.request;
    tween.started = true;
    tween.from = r.property->read(object, r.local);
    // Only the start is wrapped; the target stays as given, so turning from 10 to 370 makes a full
    // turn.
    if (r.property->eulerAngles)
        for (int i = 0; i < 3; ++i) tween.from[i] = signedAngle(tween.from[i]);
    // Axes that were not named get equal ends and add nothing to the distance below.
    tween.to = tween.from;
    for (int i = 0; i < 3; ++i)
        if (r.axes[i]) tween.to[i] = r.target[i];
    // From (0, 0, 0) to x = 3, y = 4 the distance is 5, so speed 10 gives 0.5 seconds. A tween by
    // speed that is already at its target gets duration 0.
    tween.duration = r.speed > 0 ? glm::length(tween.to - tween.from) / r.speed : r.time;
}

bool TweenRunner::advance(Tween& tween, GameObject& object, double now) {
    const TweenRequest& r = tween.request;
    const double d = tween.duration;
    double elapsed = now - tween.startTime;
    float progress = 1;
    bool arrived = false;
    if (d <= 0) {
        arrived = r.loop == LoopType::None;  // a looping tween of no length holds its target instead of spinning
    } else if (r.loop == LoopType::None) {
        arrived = elapsed >= d;
        if (!arrived) progress = float(elapsed / d);
    } else {
        // Drop whole periods from the start time so long-running loops keep their precision.
        const double period = r.loop == LoopType::PingPong ? 2 * d : d;
        // With PingPong, d = 2 and start 10, now = 17 gives elapsed 7 and period 4: one period is
        // dropped, the start moves to 14, elapsed becomes 3, and progress is (4 - 3) / 2 = 0.5 on
        // the way back.
        const double periods = std::floor(elapsed / period);
        tween.startTime += periods * period;
        elapsed -= periods * period;
        progress = float(elapsed <= d ? elapsed / d : (period - elapsed) / d);  // the way back runs time backwards
    }
    const float e = applyEase(r.ease, progress);
    // Unnamed axes of other properties are read afresh, so changes made to them elsewhere survive;
    // unnamed angles are held at their start values.
    Vec3 value = r.property->eulerAngles ? tween.from : r.property->read(object, r.local);
    for (int i = 0; i < 3; ++i)
        if (r.axes[i]) value[i] = tween.from[i] * (1 - e) + tween.to[i] * e;  // exactly `to` at e == 1
    r.property->write(object, value, r.local);
    if (arrived) m_completions.push_back({r.onCompleteTarget, r.onComplete});
    return arrived;
}

void TweenRunner::update(const Time& time) {
    const double now = time.time;
    for (Group& g : m_groups) {
        GameObject* object = m_world.get(g.object);
        if (!object || object->pendingDestroy()) {
            g.tweens.clear();
            continue;
        }
        if (!object->activeInHierarchy()) {
            // Moving the start along with the clock keeps the elapsed time unchanged, so the tween
            // resumes where it paused.
            for (Tween& t : g.tweens) t.startTime += time.deltaTime;  // waits, delay included
            continue;
        }
        for (Tween& t : g.tweens) {
            // An earlier tween in this loop may have just replaced this one; it must not write any
            // more.
            if (t.dead) continue;
            if (!t.started) {
                // startTime stays the planned moment, not this step's time: with a delay ending at
                // 1.0 and a step at 1.02, the tween begins 0.02 in.
                if (now < t.startTime) continue;
                begin(g, t, *object);
            }
            if (advance(t, *object, now)) t.dead = true;
        }
        std::erase_if(g.tweens, [](const Tween& t) { return t.dead; });
    }
    removeEmptyGroups();

    // Completion methods may request tweens; those requested now wait for the next step, as do their completions.
    std::vector<Completion> due;
    // The swap also keeps the loop below valid, since a handler that requests a tween of time 0
    // adds to m_completions.
    due.swap(m_completions);
    for (const Completion& c : due) {
        if (c.method.empty()) continue;
        // Looked up right before the call, because an earlier handler may have destroyed the
        // target.
        GameObject* target = m_world.get(c.target);
        if (target && !target->pendingDestroy()) target->sendMessage(c.method);
    }
}

// Erasing shifts the later groups down, so the whole index is rebuilt; their order is kept.
void TweenRunner::removeEmptyGroups() {
    const size_t before = m_groups.size();
    std::erase_if(m_groups, [](const Group& g) { return g.tweens.empty(); });
    if (m_groups.size() == before) return;
    m_groupIndex.clear();
    for (size_t i = 0; i < m_groups.size(); ++i) m_groupIndex[m_groups[i].object] = i;
}

void TweenRunner::stop(const GameObject& object) {
    // The empty group stays until the next update removes it, which keeps the positions in
    // m_groupIndex correct.
    if (Group* g = group(object.ref())) g->tweens.clear();
}

void TweenRunner::stop(const GameObject& object, const TweenProperty& property) {
    if (Group* g = group(object.ref()))
        std::erase_if(g->tweens, [&](const Tween& t) { return t.request.property == &property; });
}

size_t TweenRunner::count() const {
    size_t n = 0;
    for (const Group& g : m_groups) n += g.tweens.size();
    return n;
}

size_t TweenRunner::count(const GameObject& object) const {
    const Group* g = group(object.ref());
    return g ? g->tweens.size() : 0;
}

bool TweenRunner::isRunning(const GameObject& object, const TweenProperty& property) const {
    const Group* g = group(object.ref());
    if (!g) return false;
    for (const Tween& t : g->tweens)
        if (t.request.property == &property) return true;
    return false;
}

}  // namespace rw
