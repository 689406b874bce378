/*
 * Builds a list of key and button-press events from each frame's input, then prints it as the
 * steps of an input script. observe() appends an event when a key or pointer goes down and fills
 * in its hold when it comes up. Presses still down refer to their event by index, so a dropped
 * event is blanked by clearing its name, not erased. script() skips the blanked ones. Start times
 * come from the engine's unscaled clock, so the time passed to script() and save() must too.
 */
#include "app/input_recorder.hpp"

#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/input_state.hpp"
#include "platform/sprites/screen_2d.hpp"

namespace app {

namespace {

/// A name as a script value: quoted when it holds what the script's lines give meaning to.
std::string scalar(const std::string& name) {
    // A comma or brace, for example, would end the name early inside {name: ..., hold: ...}.
    const bool plain = !name.empty() && name.find_first_of(":,#{}[]\"'") == std::string::npos &&
                       name.front() != ' ' && name.back() != ' ' && name.front() != '-';
    if (plain) return name;
    std::string q = "\"";
    for (char c : name) q += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
    return q + "\"";
}

// The script reader refuses negative seconds, hence the floor at 0.
std::string seconds(double s) { return fmt::format("{:.3f}", std::max(0.0, s)); }

}  // namespace

void InputRecorder::observe(const rw::Engine& engine, const rw::InputState& input) {
    const double now = engine.time().unscaledTime;
    // The input state lists no held keys: every key is polled, in the order of rw::Key.
    for (size_t i = 0; i < size_t(rw::Key::Count); ++i) {
        const rw::Key key = rw::Key(i);
        if (input.keyPressed(key)) m_events.push_back({now, -1, true, std::string(rw::keyName(key))});
        // Presses are added first, so a key down and up within one frame gets hold 0. The search
        // runs backwards to reach the latest press still open.
        if (input.keyReleased(key))
            for (auto it = m_events.rbegin(); it != m_events.rend(); ++it)
                if (it->key && it->name == rw::keyName(key) && it->hold < 0) {
                    it->hold = now - it->start;
                    break;
                }
    }
    const rw::Screen2D* screen = engine.system<rw::Screen2D>();
    if (!screen) return;
    const rw::PointerRouter& router = screen->pointers();
    for (const rw::Pointer& p : input.pointers()) {
        if (p.pressed) {
            const uint64_t receiver = router.receiverAt(p.position);
            const rw::Component* c = receiver ? engine.world().component(receiver) : nullptr;
            if (c) {
                // Taken before the push below, the size is the new event's index.
                m_presses.push_back({p.id, receiver, m_events.size()});
                m_events.push_back({now, -1, false, c->gameObject().name()});
            }
        }
        if (!p.released) continue;
        for (auto it = m_presses.begin(); it != m_presses.end(); ++it) {
            if (it->pointer != p.id) continue;
            Event& e = m_events[it->event];
            // Let go somewhere else, a press does nothing in play; it is left out.
            if (router.receiverAt(p.position) == it->receiver)
                e.hold = now - e.start;
            else
                e.name.clear();
            m_presses.erase(it);
            break;
        }
    }
}

std::string InputRecorder::script(double now) const {
    std::string out = "# Recorded play: replay with --input (headless with --headless).\n";
    double at = 0;
    for (const Event& e : m_events) {
        if (e.name.empty()) continue;
        // Waits run from start to start: events at 1.2 s and 3.0 s give waits of 1.200 and 1.800,
        // whatever their holds. Gaps that would round to 0.000 are left out.
        if (e.start - at >= 0.0005) out += "- wait: " + seconds(e.start - at) + "\n";
        at = e.start;
        const double hold = e.hold < 0 ? now - e.start : e.hold;
        if (e.key)
            out += "- key: {name: " + scalar(e.name) + ", hold: " + seconds(hold) + "}\n";
        else if (hold < kTapSeconds)
            out += "- click: " + scalar(e.name) + "\n";
        else
            out += "- click: {name: " + scalar(e.name) + ", hold: " + seconds(hold) + "}\n";
    }
    return out;
}

rw::Status InputRecorder::save(const std::string& path, double now) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << script(now);
    // A failed open also ends up here, since the write is then skipped.
    if (!out) return rw::Failure{path + ": cannot be written"};
    return {};
}

}  // namespace app
