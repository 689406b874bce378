#pragma once
// `--record FILE`: writes what the player does in a window as an input script (see input_script.hpp) that
// replays it: presses on buttons by the button's object name, keys with how long they were held, and the
// real time between them.
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/result.hpp"

namespace rw {
class Engine;
class InputState;
}  // namespace rw

namespace app {

class InputRecorder {
public:
    /// Once a frame, after the devices were read and before the engine's frame (when a script would act).
    void observe(const rw::Engine& engine, const rw::InputState& input);
    /// The script of everything seen so far; keys and presses still held count as released now.
    std::string script(double now) const;
    /// Writes script(now) to the file, or says in one line why it cannot.
    rw::Status save(const std::string& path, double now) const;

    /// Presses shorter than this replay as a tap.
    static constexpr double kTapSeconds = 0.25;

private:
    struct Event {
        double start = 0;
        double hold = -1;  ///< -1 while still held
        bool key = false;
        std::string name;
    };
    struct Press {
        int pointer = 0;
        uint64_t receiver = 0;
        size_t event = 0;
    };
    std::vector<Event> m_events;  // in order of their start
    std::vector<Press> m_presses;
};

}  // namespace app
