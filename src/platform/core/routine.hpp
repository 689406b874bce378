#pragma once
// Timed routines: C++20 coroutines that wait in game time, real time, for the next frame, the end of the
// frame or a condition. A routine belongs to the component that started it and dies with it.
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/coroutine.hpp"

namespace rw {

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;              ///< game or real clock reading to wait for
    double seconds = 0;            ///< requested length, turned into `until` by the scheduler
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(m_handle, {}); }

private:
    void reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// co_await waitSeconds(2): two seconds of game time (frozen while the time scale is 0).
inline detail::WaitAwaiter waitSeconds(double s) { return {{WaitKind::GameSeconds, 0, s, {}}}; }
/// co_await waitRealSeconds(2): two seconds of real time, whatever the time scale.
inline detail::WaitAwaiter waitRealSeconds(double s) { return {{WaitKind::RealSeconds, 0, s, {}}}; }
inline detail::WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0, 0, {}}}; }
inline detail::WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame, 0, 0, {}}}; }
/// co_await waitUntil(condition): until the condition holds, tested once a frame. Name a lambda that captures
/// by value before awaiting on it (`auto done = [load] {...}; co_await waitUntil(done);`): GCC 12 destroys a
/// lambda temporary written inside the co_await twice, releasing what it captured one time too many.
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {{WaitKind::Until, 0, 0, std::move(condition)}};
}

}  // namespace rw
