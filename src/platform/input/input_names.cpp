/*
 * Translates keys and pad buttons to names and back through two constant tables. A name comes
 * straight from its index; an id comes from a linear search over the same table, so both
 * directions agree.
 */
#include "platform/input/input_names.hpp"

#include <array>

namespace rw {

namespace {
// Entry i names Key(i), so this list must follow the enum's order: "0" sits at index 26, just as
// Key::Digit0 does.
constexpr std::array<std::string_view, size_t(Key::Count)> kKeyNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Space", "Return", "Escape", "Tab",
    "Backspace", "Up", "Down", "Left", "Right", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt",
    "RightAlt", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

constexpr std::array<std::string_view, size_t(PadButton::Count)> kPadButtonNames = {
    "A",  "B", "X", "Y", "Back", "Start", "Guide", "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
    "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};

// Whole names only, case included: "space" finds nothing while "Space" gives Key::Space.
template <class Id, size_t N>
std::optional<Id> byName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return Id(i);
    return std::nullopt;
}
}  // namespace

std::span<const std::string_view> keyNames() { return kKeyNames; }
std::span<const std::string_view> padButtonNames() { return kPadButtonNames; }
// The index is unchecked, so key must be below Key::Count.
std::string_view keyName(Key key) { return kKeyNames[size_t(key)]; }
std::string_view padButtonName(PadButton button) { return kPadButtonNames[size_t(button)]; }
std::optional<Key> keyFromName(std::string_view name) { return byName<Key>(kKeyNames, name); }
std::optional<PadButton> padButtonFromName(std::string_view name) { return byName<PadButton>(kPadButtonNames, name); }

}  // namespace rw
