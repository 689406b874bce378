#pragma once
// Scripted input: `roadwright --input FILE` plays a list of steps through the input layer, a frame at a time,
// exactly as a player's hands would: clicks are a pointer pressed and released over the button as it was last
// drawn, at a point where that press reaches it (never through a dialog, a loading screen or an advert drawn
// over it), keys are keys held, driving is the throttle and steering actions. Nothing calls a component.
//
// A script is a YAML list of steps, read by the scene files' reader; one step a line reads best:
//
//   - wait: 0.5                                      # seconds of real (unscaled) time
//   - wait_until: {active: PauseDialog}              # also {inactive: NAME} and {state: {FIELD: VALUE, ...}}
//   - click: okbtn                                   # the visible button of that object name ...
//   - click: {handler: PauseBtnUp}                   # ... or bound to that handler; {name: N, hold: S} holds it
//   - click: {name: RateLaterBtn, optional: true, timeout: 1}  # a prompt that may come: go on if it does not
//   - key: {name: Space, hold: 0.5}                  # a held key; the script goes on while it is held
//   - drive_to: {x: 480, z: -130, within: 3}         # steer and throttle the player's vehicle there
//   - expect: {Time.timeScale: 0, Dialog.PauseDialog: open}
//
// `wait_until`, `click` and `drive_to` take an optional `timeout` in seconds (defaults 10, 10 and 120): the
// step waits up to that long for its condition. FIELD is a name of the state dump (`GameManager.i`,
// `Time.timeScale`, `GameController.gamecomplete`, `Dialog.PauseDialog` ...); a dialog that is not up reads
// "closed"; numbers compare as numbers. A failed `expect` or a step that times out ends the script with
// "file:line: what went wrong".
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/result.hpp"

namespace rw {
class Engine;
class InputState;
struct ScreenInput;
namespace content {
class YamlDocument;
}
}  // namespace rw

namespace app {

using StateLines = std::vector<std::pair<std::string, std::string>>;
/// A state dump's field by name, now; nothing for a name the dump does not list.
using StateQuery = std::function<std::optional<std::string>(const std::string& field)>;

struct ScriptStep {
    enum class Kind { Wait, WaitActive, WaitInactive, WaitState, Click, Key, DriveTo, Expect };
    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;  ///< wait: its length; click and key: how long the press is held (0 = a tap)
    double timeout = 0;
    std::string name;     ///< object, button or key name
    std::string handler;  ///< click: the bound handler instead of a name
    StateLines fields;    ///< wait_until state and expect
    rw::Vec2 point{0};    ///< drive_to: x and z
    float within = 3;
    bool optional = false;  ///< click: a button that does not show within the timeout is passed over
};

class InputScript {
public:
    enum class Status { Running, Done, Failed };

    /// Reads a script file; a fault fails with "file:line: message".
    static rw::Result<InputScript> load(const std::string& path);
    /// Reads a script from text; `file` names it in messages.
    static rw::Result<InputScript> parse(const std::string& text, const std::string& file);

    const std::vector<ScriptStep>& steps() const { return m_steps; }

    /// Plays the script on: call once a frame after the devices were read and before the engine's frame.
    /// `state` answers for the state dump's fields now.
    Status step(rw::Engine& engine, rw::InputState& input, const StateQuery& state);
    /// "file:line: message" once the script failed.
    const std::string& error() const { return m_error; }

private:
    static rw::Result<InputScript> read(const rw::content::YamlDocument& doc);

    struct Held {
        bool key = false;
        std::string name;  ///< key name
        int pointer = 0;
        rw::Vec2 at{0};
        double until = 0;
    };
    /// True when the current step is finished.
    bool run(const ScriptStep& s, rw::Engine& engine, rw::InputState& input, const StateQuery& state, double now);
    bool fail(const ScriptStep& s, const std::string& message);
    void releaseHeld(rw::InputState& input, double now, bool all);

    std::string m_file;
    std::vector<ScriptStep> m_steps;
    size_t m_next = 0;
    bool m_started = false;  ///< the current step has begun
    double m_stepStart = 0;
    int m_clickPhase = 0;    ///< a tap: 1 pressed, 2 released
    rw::Vec2 m_clickAt{0};
    std::optional<rw::Vec2> m_clickSeen;  ///< where the button was drawn last frame, while waiting to press it
    int m_nextPointer = 1;   ///< pointers of held clicks; 0 is the tapping one
    std::vector<Held> m_held;
    std::string m_error;
    Status m_status = Status::Running;
};

/// This frame's pointers as the 2D toolkits take them (the app hands them to the 2D screen each frame).
rw::ScreenInput screenInputOf(const rw::InputState& input);

}  // namespace app
