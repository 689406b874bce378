/*
 * Maps named actions to keys, pad buttons and an optional pad axis, and reads them against an
 * input state. Names are turned into codes once, when a binding is set, so the per-action queries
 * compare no key names. The binding as given and its codes sit at the same index in two parallel
 * lists, which must change together. Virtual input is looked up by action name and works even for
 * an action with no binding.
 */
#include "platform/input/input_bindings.hpp"

#include <algorithm>

namespace rw {

const char* padAxisName(PadAxis axis) {
    switch (axis) {
        case PadAxis::LeftX: return "LeftX";
        case PadAxis::LeftY: return "LeftY";
        case PadAxis::RightX: return "RightX";
        case PadAxis::RightY: return "RightY";
        case PadAxis::LeftTrigger: return "LeftTrigger";
        case PadAxis::RightTrigger: return "RightTrigger";
        case PadAxis::Count: break;
    }
    return "";
}

void InputBindings::set(InputBinding binding) {
    Bound bound;
    // Names that are not recognised get no code and never trigger, but they stay in the stored
    // binding, so describe still lists them.
    for (const std::string& k : binding.keys)
        if (auto key = keyFromName(k)) bound.keys.push_back(*key);
    for (const std::string& p : binding.padButtons)
        if (auto button = padButtonFromName(p)) bound.padButtons.push_back(*button);
    const size_t i = indexOf(binding.action);
    if (i < m_bindings.size()) {
        m_bindings[i] = std::move(binding);
        m_bound[i] = std::move(bound);
        return;
    }
    m_bindings.push_back(std::move(binding));
    m_bound.push_back(std::move(bound));
}

// Returns the size of the list when the action is unknown; callers test for that before indexing.
size_t InputBindings::indexOf(const std::string& action) const {
    size_t i = 0;
    while (i < m_bindings.size() && m_bindings[i].action != action) ++i;
    return i;
}

// The pointer leads into the stored list, so setting the same action again changes what it shows.
const InputBinding* InputBindings::find(const std::string& action) const {
    const size_t i = indexOf(action);
    return i < m_bindings.size() ? &m_bindings[i] : nullptr;
}

float InputBindings::value(const InputState& in, const std::string& action) const {
    float v = std::clamp(in.virtualValue(action), 0.f, 1.f);
    const size_t i = indexOf(action);
    if (i == m_bindings.size()) return v;
    const InputBinding* b = &m_bindings[i];
    // Keys and buttons are all or nothing: one held down gives the full 1 at once, whatever the
    // axis reads.
    for (Key k : m_bound[i].keys)
        if (in.keyDown(k)) return 1;
    for (PadButton p : m_bound[i].padButtons)
        if (in.padDown(p)) return 1;
    if (b->axis != PadAxis::Count) {
        // The sign picks which half of the axis counts, since only positive results pass. With a
        // dead zone of 0.2, a raw 0.6 gives 0.4 / 0.8 = 0.5, which can raise the virtual value but
        // not lower it.
        const float raw = in.padAxis(b->axis) * b->axisSign;
        // rescale past the dead zone so a full push still reads 1
        if (raw > deadZone) v = std::max(v, std::min(1.f, (raw - deadZone) / (1 - deadZone)));
    }
    return v;
}

// The axis plays no part here, so an action bound only to an axis is pressed through virtual input
// alone.
bool InputBindings::pressed(const InputState& in, const std::string& action) const {
    if (in.virtualPressed(action)) return true;
    const size_t i = indexOf(action);
    if (i == m_bindings.size()) return false;
    for (Key k : m_bound[i].keys)
        if (in.keyPressed(k)) return true;
    for (PadButton p : m_bound[i].padButtons)
        if (in.padPressed(p)) return true;
    return false;
}

std::vector<std::string> InputBindings::describe() const {
    std::vector<std::string> lines;
    for (const InputBinding& b : m_bindings) {
        std::string line = b.action + ":";
        for (size_t i = 0; i < b.keys.size(); ++i) line += (i ? ", " : " ") + b.keys[i];
        std::string pad;
        for (const std::string& p : b.padButtons) pad += (pad.empty() ? "" : ", ") + p;
        // Count stands for "no axis". A negative sign prints as "LeftX-", otherwise "LeftX+".
        if (b.axis != PadAxis::Count)
            pad += (pad.empty() ? "" : ", ") + std::string(padAxisName(b.axis)) + (b.axisSign < 0 ? "-" : "+");
        if (!pad.empty()) line += " | pad " + pad;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace rw
