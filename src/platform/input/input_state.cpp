#include "platform/input/input_state.hpp"

#include <algorithm>
#include <cmath>

namespace rw {

void InputState::beginFrame() {
    m_keysPressed.clear();
    m_keysReleased.clear();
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
        g.pressed.clear();
        g.released.clear();
    }
}

void InputState::setKey(const std::string& key, bool down) {
    if (m_keysSwallowed.count(key)) {
        if (!down) m_keysSwallowed.erase(key);
        return;
    }
    if (down) {
        if (m_keysDown.insert(key).second) m_keysPressed.insert(key);
    } else if (m_keysDown.erase(key)) {
        m_keysReleased.insert(key);
    }
}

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
    if (pad(id)) return;
    Gamepad g;
    g.id = id;
    g.name = std::move(name);
    m_pads.push_back(std::move(g));
}

void InputState::padDisconnected(int id) {
    std::erase_if(m_pads, [id](const Gamepad& g) { return g.id == id; });
}

void InputState::setPadButton(int id, const std::string& button, bool down) {
    Gamepad* g = pad(id);
    if (!g) return;
    if (g->swallowed.count(button)) {
        if (!down) g->swallowed.erase(button);
        return;
    }
    if (down) {
        if (g->down.insert(button).second) g->pressed.insert(button);
    } else if (g->down.erase(button)) {
        g->released.insert(button);
    }
}

void InputState::setPadAxis(int id, PadAxis axis, float value) {
    if (Gamepad* g = pad(id)) g->axes[size_t(axis)] = std::clamp(value, -1.f, 1.f);
}

bool InputState::padDown(const std::string& button) const {
    for (const Gamepad& g : m_pads)
        if (g.down.count(button)) return true;
    return false;
}

bool InputState::padPressed(const std::string& button) const {
    for (const Gamepad& g : m_pads)
        if (g.pressed.count(button)) return true;
    return false;
}

void InputState::swallowBack() {
    if (m_keysDown.erase("Escape")) m_keysSwallowed.insert("Escape");
    m_keysPressed.erase("Escape");
    for (Gamepad& g : m_pads) {
        if (g.down.erase("B")) g.swallowed.insert("B");
        g.pressed.erase("B");
    }
}

float InputState::padAxis(PadAxis axis) const {
    float best = 0;
    for (const Gamepad& g : m_pads) {
        const float v = g.axes[size_t(axis)];
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

void InputState::setVirtual(const std::string& action, float value) {
    float& v = m_virtual[action];
    if (v == 0 && value != 0) m_virtualPressed.insert(action);
    v = value;
}

float InputState::virtualValue(const std::string& action) const {
    auto it = m_virtual.find(action);
    return it == m_virtual.end() ? 0.f : it->second;
}

}  // namespace rw
