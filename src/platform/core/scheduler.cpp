/*
 * Runs delayed calls and routines for components, which it knows only by id. runFrame fires the
 * due calls first, then resumes routines whose wait is over; runEndOfFrame resumes only those
 * waiting for the end of the frame. Each resume runs a routine to its next co_await, which leaves
 * a WaitState saying when it may go on. Since routine code can start or stop routines itself,
 * entries are found again by id and erased only when none is running.
 */
#include "platform/core/scheduler.hpp"

#include <algorithm>

#include "platform/core/component.hpp"
#include "platform/core/world.hpp"

namespace rw {

// The entries hold raw coroutine handles, so suspended frames must be destroyed by hand.
Scheduler::~Scheduler() {
    for (auto& r : m_routines)
        if (r.handle) r.handle.destroy();
}

void Scheduler::invoke(uint64_t owner, const std::string& method, double due) {
    m_invokes.push_back({owner, method, due, m_seq++});
}

void Scheduler::cancel(uint64_t owner) {
    std::erase_if(m_invokes, [&](const PendingInvoke& p) { return p.owner == owner; });
}

void Scheduler::cancel(uint64_t owner, const std::string& method) {
    std::erase_if(m_invokes, [&](const PendingInvoke& p) { return p.owner == owner && p.method == method; });
}

bool Scheduler::pending(uint64_t owner, const std::string& method) const {
    return std::any_of(m_invokes.begin(), m_invokes.end(),
                       [&](const PendingInvoke& p) { return p.owner == owner && p.method == method; });
}

bool Scheduler::pending(uint64_t owner) const {
    return std::any_of(m_invokes.begin(), m_invokes.end(), [&](const PendingInvoke& p) { return p.owner == owner; });
}

// Takes the handle over from the Routine, whose destructor would otherwise destroy it, and runs
// the body up to its first wait before returning. Ids come from m_seq, which starts at 1, so 0 can
// mean that no routine is running.
void Scheduler::start(uint64_t owner, Routine routine, const Time& time) {
    Routine::Handle h = routine.release();
    if (!h) return;
    const uint64_t id = m_seq++;
    m_routines.push_back({owner, h, id, 0, false});
    resume(id, time);
}

void Scheduler::stopRoutines(uint64_t owner) {
    for (auto& r : m_routines)
        if (r.owner == owner) kill(r);
    sweep();
}

void Scheduler::drop(uint64_t owner) {
    cancel(owner);
    stopRoutines(owner);
}

void Scheduler::kill(RunningRoutine& r) {
    if (!r.handle) return;
    if (r.id == m_running) {
        r.cancelled = true;  // it is on the stack right now; destroyed once it suspends
        return;
    }
    r.handle.destroy();
    r.handle = {};
}

void Scheduler::sweep() {
    if (m_running != 0) return;  // the running routine's entry must stay put until it suspends
    std::erase_if(m_routines, [](const RunningRoutine& r) { return !r.handle; });
}

Scheduler::RunningRoutine* Scheduler::byId(uint64_t id) {
    for (auto& r : m_routines)
        if (r.id == id) return &r;
    return nullptr;
}

void Scheduler::resume(uint64_t id, const Time& time) {
    RunningRoutine* r = byId(id);
    if (!r || !r->handle) return;
    Routine::Handle h = r->handle;
    // One routine may start another while it runs, so the outer id is saved and restored;
    // m_running is 0 again only once the outermost resume is over.
    const uint64_t outer = m_running;
    m_running = id;
    h.resume();
    m_running = outer;
    r = byId(id);  // the vector may have grown while it ran
    if (h.done() || r->cancelled) {
        h.destroy();
        r->handle = {};
    } else {
        WaitState& w = h.promise().wait;
        // The wait counts from the moment the routine suspends: waitSeconds(2) reached at game
        // time 10 in frame 7 sets until to 12, and the routine is not considered before frame 8.
        r->armedFrame = time.frameCount;
        if (w.kind == WaitKind::GameSeconds) w.until = time.time + w.seconds;
        if (w.kind == WaitKind::RealSeconds) w.until = time.unscaledTime + w.seconds;
    }
    sweep();
}

bool Scheduler::ready(const RunningRoutine& r, const Time& time, bool endOfFrame) const {
    if (!r.handle) return false;
    const WaitState& w = r.handle.promise().wait;
    if (w.kind == WaitKind::EndOfFrame) return endOfFrame;
    if (endOfFrame || time.frameCount <= r.armedFrame) return false;  // never twice in the frame it waited
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return time.time >= w.until;
        case WaitKind::RealSeconds: return time.unscaledTime >= w.until;
        case WaitKind::Until: return !w.condition || w.condition();
        case WaitKind::EndOfFrame: break;
    }
    return false;
}

void Scheduler::runFrame(const Time& time) {
    // Delayed calls due by now, in the order they fall due; calls scheduled meanwhile wait for a later frame.
    std::vector<PendingInvoke> due;
    for (const auto& p : m_invokes)
        if (p.due <= time.time) due.push_back(p);
    if (!due.empty()) {
        // Removes the due calls before firing them, so a method can schedule itself again without
        // disturbing the loop. At time 5, calls due at 4.9, 4.2 and 4.9 run as 4.2, then the two
        // others in the order they were made.
        std::erase_if(m_invokes, [&](const PendingInvoke& p) { return p.due <= time.time; });
        std::sort(due.begin(), due.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        for (const auto& p : due)
            if (Component* c = m_world.component(p.owner)) c->call(p.method);
    }
    resumeReady(time, false);
}

void Scheduler::runEndOfFrame(const Time& time) { resumeReady(time, true); }

void Scheduler::resumeReady(const Time& time, bool endOfFrame) {
    // Collects ids first because resuming can grow or shrink m_routines. Each is tested again
    // before its turn, as an earlier routine may have stopped it or made its condition false.
    std::vector<uint64_t> ids;
    for (const auto& r : m_routines)
        if (ready(r, time, endOfFrame)) ids.push_back(r.id);
    for (uint64_t id : ids) {
        RunningRoutine* r = byId(id);
        if (r && ready(*r, time, endOfFrame)) resume(id, time);
    }
}

}  // namespace rw
