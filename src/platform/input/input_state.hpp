#pragma once
// What the player (or a script, or an on-screen control) is doing this frame. One instance is provided as an
// engine service; every driver writes into it, so nothing downstream asks who is driving.
// Keys are named: "A".."Z", "0".."9", "Space", "Return", "Escape", "Tab", "Backspace", "Up", "Down", "Left",
// "Right", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt", "F1".."F12".
// Pad buttons: "A", "B", "X", "Y", "Back", "Start", "Guide", "LeftStick", "RightStick", "LeftShoulder",
// "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight". Pad axes: LeftX, LeftY, RightX, RightY
// (-1..1, y down), LeftTrigger, RightTrigger (0..1).
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/input/input_names.hpp"

namespace rw {

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// A mouse (id 0) or a finger (ids from 1): the mouse works like a touch, so menus need no second path.
struct Pointer {
    int id = 0;
    Vec2 position{0};  ///< drawable pixels from the top-left corner, as the 2D overlay uses
    Vec2 delta{0};     ///< movement this frame
    bool down = false, pressed = false, released = false;
};

struct Gamepad {
    int id = 0;  ///< the device's instance id
    std::string name;
    std::array<float, size_t(PadAxis::Count)> axes{};
    PadButtonSet down, pressed, released;
    PadButtonSet swallowed;  ///< held, but taken by something above the game
};

class InputState {
public:
    /// Clears this frame's edges and deltas; what is held stays held.
    void beginFrame();

    // Keyboard. By name too, for scripts and tests: a name that is no key is never held.
    void setKey(Key key, bool down);
    bool keyDown(Key key) const { return m_keysDown[size_t(key)]; }
    bool keyPressed(Key key) const { return m_keysPressed[size_t(key)]; }
    bool keyReleased(Key key) const { return m_keysReleased[size_t(key)]; }
    void setKey(std::string_view key, bool down);
    bool keyDown(std::string_view key) const;
    bool keyPressed(std::string_view key) const;
    bool keyReleased(std::string_view key) const;

    // Pointers (mouse and touch)
    void pointerDown(int id, Vec2 position);
    void pointerMove(int id, Vec2 position);
    void pointerUp(int id, Vec2 position);
    const std::vector<Pointer>& pointers() const { return m_pointers; }
    const Pointer* pointer(int id) const;
    void addWheel(float steps) { m_wheel += steps; }
    float wheel() const { return m_wheel; }  ///< scroll steps this frame, positive away from the user

    // Gamepads
    void padConnected(int id, std::string name);
    void padDisconnected(int id);
    void setPadButton(int id, PadButton button, bool down);
    void setPadButton(int id, std::string_view button, bool down);
    void setPadAxis(int id, PadAxis axis, float value);
    const std::vector<Gamepad>& pads() const { return m_pads; }
    /// Any connected pad holds / pressed the button this frame.
    bool padDown(PadButton button) const;
    bool padPressed(PadButton button) const;
    bool padDown(std::string_view button) const;
    bool padPressed(std::string_view button) const;
    /// The axis of the pad that pushes it furthest.
    float padAxis(PadAxis axis) const;

    /// Values set by on-screen controls or scripts by action name ("throttle" 1, "steerLeft" 0.5); they
    /// hold until set again.
    void setVirtual(const std::string& action, float value);
    float virtualValue(const std::string& action) const;
    /// Virtual actions that went from 0 to non-zero this frame.
    bool virtualPressed(const std::string& action) const { return m_virtualPressed.count(action) != 0; }

    /// Any key, pad button or virtual action pressed this frame: whoever looks for presses by name can stop at
    /// once on the many frames with none.
    bool anyPressed() const;

    /// The back key: Escape on the keyboard, B on a pad.
    bool backPressed() const { return keyPressed(Key::Escape) || padPressed(PadButton::B); }
    /// Something above the game (an ad's close) used this back press: until the key or button is let go,
    /// nothing downstream sees it pressed or held, and its release makes no edge.
    void swallowBack();

    /// The drawable size in pixels that pointer positions and the 2D overlay refer to.
    int screenWidth = 0, screenHeight = 0;
    /// The window asked to close (or a script asked to quit).
    bool quitRequested = false;
    /// The window lost the keyboard focus or was minimised this frame: the player has turned away.
    bool focusLost = false;

private:
    Gamepad* pad(int id);
    Pointer& pointerSlot(int id);
    KeySet m_keysDown, m_keysPressed, m_keysReleased, m_keysSwallowed;
    std::vector<Pointer> m_pointers;
    std::vector<Gamepad> m_pads;
    std::unordered_map<std::string, float> m_virtual;
    std::unordered_set<std::string> m_virtualPressed;
    float m_wheel = 0;
};

}  // namespace rw
