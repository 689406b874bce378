/*
 * Holds the current frame's input as two kinds of state: what is held, which lasts, and edges,
 * which live until the next beginFrame. Writers call the set, pointer and pad methods between two
 * beginFrame calls, and readers query the result. Keys and pad buttons share one rule, setHeld, so
 * presses, releases and swallowing act alike for both. Overloads taking a name translate it and
 * pass on to the id version.
 */
#include "platform/input/input_state.hpp"

#include <algorithm>
#include <cmath>

namespace rw {

// Must run before the frame's new events are written, or it would erase their edges.
void InputState::beginFrame() {
    m_keysPressed.reset();
    m_keysReleased.reset();
    m_virtualPressed.clear();
    m_wheel = 0;
    focusLost = false;
    // a pointer that was lifted last frame is gone now; held ones keep their place
    std::erase_if(m_pointers, [](const Pointer& p) { return !p.down; });
    for (Pointer& p : m_pointers) {
        p.delta = Vec2(0);
        p.pressed = p.released = false;
    }
    for (Gamepad& g : m_pads) {
        g.pressed.reset();
        g.released.reset();
    }
}

namespace {
// One key or button going down or up: an edge only where the held state changes; one that was swallowed
// stays out of sight until it is let go.
template <class Set>
void setHeld(Set& down, Set& pressed, Set& released, Set& swallowed, size_t bit, bool isDown) {
    // With Escape held and swallowed, further downs end here and the release only clears the mark,
    // without a released edge. The press after that counts as usual.
    if (swallowed[bit]) {
        if (!isDown) swallowed[bit] = false;
        return;
    }
    // Down and up within one frame set both edges and leave the bit up, so a quick tap still shows
    // as pressed.
    if (down[bit] == isDown) return;
    down[bit] = isDown;
    (isDown ? pressed : released)[bit] = true;
}
}  // namespace

void InputState::setKey(Key key, bool down) {
    setHeld(m_keysDown, m_keysPressed, m_keysReleased, m_keysSwallowed, size_t(key), down);
}

void InputState::setKey(std::string_view key, bool down) {
    if (auto k = keyFromName(key)) setKey(*k, down);
}

bool InputState::keyDown(std::string_view key) const {
    auto k = keyFromName(key);
    return k && keyDown(*k);
}

bool InputState::keyPressed(std::string_view key) const {
    auto k = keyFromName(key);
    return k && keyPressed(*k);
}

bool InputState::keyReleased(std::string_view key) const {
    auto k = keyFromName(key);
    return k && keyReleased(*k);
}

// Finds the pointer or appends one at position 0. The reference holds only until m_pointers next
// grows or shrinks.
Pointer& InputState::pointerSlot(int id) {
    for (Pointer& p : m_pointers)
        if (p.id == id) return p;
    Pointer p;
    p.id = id;
    m_pointers.push_back(p);
    return m_pointers.back();
}

const Pointer* InputState::pointer(int id) const {
    for (const Pointer& p : m_pointers)
        if (p.id == id) return &p;
    return nullptr;
}

void InputState::pointerDown(int id, Vec2 position) {
    Pointer& p = pointerSlot(id);
    if (!p.down) {
        p.pressed = true;
        p.delta = Vec2(0);  // a drag starts here: hovering before the press this frame is not part of it
    }
    p.down = true;
    p.position = position;
}

void InputState::pointerMove(int id, Vec2 position) {
    Pointer& p = pointerSlot(id);
    p.delta += position - p.position;
    p.position = position;
}

void InputState::pointerUp(int id, Vec2 position) {
    Pointer& p = pointerSlot(id);
    // An up without a down before it makes no released edge.
    if (p.down) p.released = true;
    p.down = false;
    p.position = position;
}

Gamepad* InputState::pad(int id) {
    for (Gamepad& g : m_pads)
        if (g.id == id) return &g;
    return nullptr;
}

void InputState::padConnected(int id, std::string name) {
    // A repeated connect keeps the existing pad with its held buttons and axes.
    if (pad(id)) return;
    Gamepad g;
    g.id = id;
    g.name = std::move(name);
    m_pads.push_back(std::move(g));
}

void InputState::padDisconnected(int id) {
    std::erase_if(m_pads, [id](const Gamepad& g) { return g.id == id; });
}

void InputState::setPadButton(int id, PadButton button, bool down) {
    if (Gamepad* g = pad(id)) setHeld(g->down, g->pressed, g->released, g->swallowed, size_t(button), down);
}

void InputState::setPadButton(int id, std::string_view button, bool down) {
    if (auto b = padButtonFromName(button)) setPadButton(id, *b, down);
}

void InputState::setPadAxis(int id, PadAxis axis, float value) {
    if (Gamepad* g = pad(id)) g->axes[size_t(axis)] = std::clamp(value, -1.f, 1.f);
}

bool InputState::padDown(PadButton button) const {
    for (const Gamepad& g : m_pads)
        if (g.down[size_t(button)]) return true;
    return false;
}

bool InputState::anyPressed() const {
    if (m_keysPressed.any() || !m_virtualPressed.empty()) return true;
    for (const Gamepad& g : m_pads)
        if (g.pressed.any()) return true;
    return false;
}

bool InputState::padPressed(PadButton button) const {
    for (const Gamepad& g : m_pads)
        if (g.pressed[size_t(button)]) return true;
    return false;
}

bool InputState::padDown(std::string_view button) const {
    auto b = padButtonFromName(button);
    return b && padDown(*b);
}

bool InputState::padPressed(std::string_view button) const {
    auto b = padButtonFromName(button);
    return b && padPressed(*b);
}

namespace {
template <class Set>
void swallow(Set& down, Set& pressed, Set& swallowed, size_t bit) {
    // Only a held bit is marked. Marking one already let go would make setHeld ignore the next
    // real press.
    if (down[bit]) swallowed[bit] = true;
    down[bit] = false;
    pressed[bit] = false;
}
}  // namespace

void InputState::swallowBack() {
    swallow(m_keysDown, m_keysPressed, m_keysSwallowed, size_t(Key::Escape));
    for (Gamepad& g : m_pads) swallow(g.down, g.pressed, g.swallowed, size_t(PadButton::B));
}

float InputState::padAxis(PadAxis axis) const {
    float best = 0;
    for (const Gamepad& g : m_pads) {
        const float v = g.axes[size_t(axis)];
        // Compared by size but returned with its sign: -0.8 on one pad beats 0.5 on another and
        // gives -0.8. On a tie the earlier pad stays.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

void InputState::setVirtual(const std::string& action, float value) {
    float& v = m_virtual[action];
    // A new action starts at 0 through operator[], so its first non-zero value is a press. Going
    // from 0.3 to 1 is none, and returning to 0 in the same frame keeps the edge.
    if (v == 0 && value != 0) m_virtualPressed.insert(action);
    v = value;
}

float InputState::virtualValue(const std::string& action) const {
    auto it = m_virtual.find(action);
    return it == m_virtual.end() ? 0.f : it->second;
}

}  // namespace rw
