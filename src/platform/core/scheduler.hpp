#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/routine.hpp"
#include "platform/core/time.hpp"

namespace rw {

class World;

/// Delayed calls by method name and timed routines, each owned by a component id.
class Scheduler {
public:
    explicit Scheduler(World& world) : m_world(world) {}
    ~Scheduler();

    void invoke(uint64_t owner, const std::string& method, double dueGameTime);
    void cancel(uint64_t owner);
    void cancel(uint64_t owner, const std::string& method);
    bool pending(uint64_t owner, const std::string& method) const;
    bool pending(uint64_t owner) const;

    void start(uint64_t owner, Routine routine, const Time& time);
    void stopRoutines(uint64_t owner);
    /// Drops everything the component owns: its delayed calls and its routines.
    void drop(uint64_t owner);

    /// Fires due delayed calls and resumes routines whose wait is over (all but end-of-frame waits).
    void runFrame(const Time& time);
    void runEndOfFrame(const Time& time);
    size_t routineCount() const { return m_routines.size(); }
    size_t invokeCount() const { return m_invokes.size(); }

private:
    struct PendingInvoke {
        uint64_t owner;
        std::string method;
        double due;
        uint64_t seq;
    };
    struct RunningRoutine {
        uint64_t owner;
        Routine::Handle handle;
        uint64_t id;
        uint64_t armedFrame;
        bool cancelled;
    };
    void resume(uint64_t id, const Time& time);
    void resumeReady(const Time& time, bool endOfFrame);
    bool ready(const RunningRoutine& r, const Time& time, bool endOfFrame) const;
    void kill(RunningRoutine& r);
    void sweep();
    RunningRoutine* byId(uint64_t id);

    World& m_world;
    std::vector<PendingInvoke> m_invokes;
    std::vector<RunningRoutine> m_routines;
    uint64_t m_seq = 1;
    uint64_t m_running = 0;  ///< id of the routine being resumed, 0 for none
};

}  // namespace rw
