#pragma once
// Actions by name, each bound to keys, pad buttons and part of a pad axis. The game fills a table with its own
// actions at start-up and may provide it as an engine service.
#include <string>
#include <vector>

#include "platform/input/input_state.hpp"

namespace rw {

struct InputBinding {
    std::string action;
    std::vector<std::string> keys;
    std::vector<std::string> padButtons;
    PadAxis axis = PadAxis::Count;  ///< Count: no axis
    float axisSign = 1;             ///< which half of the axis counts: +1 or -1
};

class InputBindings {
public:
    /// Adds the binding or replaces the one of the same action. Its key and button names are read here, once;
    /// a name that is no key or pad button binds nothing.
    void set(InputBinding binding);
    const InputBinding* find(const std::string& action) const;
    const std::vector<InputBinding>& all() const { return m_bindings; }

    /// 0..1: the strongest of a held key or pad button (1), the bound axis half beyond the dead zone,
    /// and the action's virtual value (on-screen controls, scripts). 0 for an unknown action.
    float value(const InputState& input, const std::string& action) const;
    bool down(const InputState& input, const std::string& action) const { return value(input, action) >= 0.5f; }
    /// A bound key or pad button went down this frame, or the virtual value went from 0 to non-zero.
    bool pressed(const InputState& input, const std::string& action) const;
    /// One line per action: "throttle: W, Up | pad RightTrigger".
    std::vector<std::string> describe() const;

    float deadZone = 0.15f;

private:
    struct Bound {
        std::vector<Key> keys;
        std::vector<PadButton> padButtons;
    };
    size_t indexOf(const std::string& action) const;
    std::vector<InputBinding> m_bindings;
    std::vector<Bound> m_bound;  ///< m_bound[i]: the keys and buttons of m_bindings[i]
};

const char* padAxisName(PadAxis axis);

}  // namespace rw
