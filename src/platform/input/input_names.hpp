#pragma once
// Keys and pad buttons as small numbers. Their names (see input_state.hpp) are read where they are given — the
// device pump, bindings, scripts — so the per-frame state is a set of bits and reading it hashes no string.
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace rw {

/// In name order A..Z, 0..9, Space .. RightAlt, F1..F12.
enum class Key : uint8_t {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Return, Escape, Tab, Backspace, Up, Down, Left, Right,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // clang-format on
    Count
};

enum class PadButton : uint8_t {
    A, B, X, Y, Back, Start, Guide, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count
};

using KeySet = std::bitset<size_t(Key::Count)>;
using PadButtonSet = std::bitset<size_t(PadButton::Count)>;

/// Every key's name, indexed by Key.
std::span<const std::string_view> keyNames();
std::span<const std::string_view> padButtonNames();
std::string_view keyName(Key key);
std::string_view padButtonName(PadButton button);
/// None for a name that is no key (or no pad button).
std::optional<Key> keyFromName(std::string_view name);
std::optional<PadButton> padButtonFromName(std::string_view name);

}  // namespace rw
