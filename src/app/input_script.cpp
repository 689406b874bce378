// Index: [reading] a small line reader for the script's one-line YAML steps; [steps] turning lines into
// steps; [playing] the steps a frame at a time through the input state.
#include "app/input_script.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "game/gameplay/camera_rig.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/input_state.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/sprites/sprite.hpp"

namespace app {

// [reading] ---------------------------------------------------------------------------------------------
namespace {

/// A value of a step line: text, or a map of values in the order written.
struct Value {
    struct Entry;
    bool isMap = false;
    std::string text;
    // Entries are declared apart: a std::pair of a type still being defined does not compile everywhere,
    // a vector of one does.
    std::vector<Entry> map;
    const Value* get(const std::string& key) const;
};

struct Value::Entry {
    std::string key;
    Value value;
};

const Value* Value::get(const std::string& key) const {
    for (const Entry& e : map)
        if (e.key == key) return &e.value;
    return nullptr;
}

struct LineError {
    std::string message;
};

/// Reads one line's flow YAML: plain or quoted scalars and {key: value, ...} maps, nested.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    void skipSpace() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) ++m_pos;
    }
    bool atEnd() {
        skipSpace();
        return m_pos >= m_text.size() || (m_text[m_pos] == '#');
    }
    char peek() {
        skipSpace();
        return m_pos < m_text.size() ? m_text[m_pos] : '\0';
    }
    void expect(char c) {
        if (peek() != c) throw LineError{std::string("expected '") + c + "'" + found()};
        ++m_pos;
    }
    std::string found() {
        return m_pos < m_text.size() ? ", found '" + std::string(1, m_text[m_pos]) + "'" : ", found the end of the line";
    }

    /// A scalar; inside a map it ends at ',', '}' or (for a key) ':'.
    std::string scalar(bool inMap, bool key) {
        const char c = peek();
        if (c == '"' || c == '\'') return quoted(c);
        const size_t start = m_pos;
        while (m_pos < m_text.size()) {
            const char ch = m_text[m_pos];
            if (key && ch == ':') break;
            if (inMap && (ch == ',' || ch == '}')) break;
            if (ch == '#' && m_pos > start && (m_text[m_pos - 1] == ' ' || m_text[m_pos - 1] == '\t')) break;
            if (ch == '{' || ch == '[' || ch == ']') throw LineError{std::string("unexpected '") + ch + "'"};
            ++m_pos;
        }
        std::string out(m_text.substr(start, m_pos - start));
        while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
        if (out.empty()) throw LineError{std::string("expected a value") + found()};
        return out;
    }

    Value value(bool inMap) {
        Value v;
        if (peek() != '{') {
            v.text = scalar(inMap, false);
            return v;
        }
        ++m_pos;
        v.isMap = true;
        if (peek() == '}') {
            ++m_pos;
            return v;
        }
        for (;;) {
            std::string k = scalar(true, true);
            expect(':');
            for (const Value::Entry& seen : v.map)
                if (seen.key == k) throw LineError{"'" + k + "' is given twice"};
            v.map.push_back(Value::Entry{std::move(k), value(true)});
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            expect('}');
            return v;
        }
    }

private:
    std::string quoted(char q) {
        ++m_pos;
        std::string out;
        while (m_pos < m_text.size() && m_text[m_pos] != q) {
            if (q == '"' && m_text[m_pos] == '\\' && m_pos + 1 < m_text.size()) ++m_pos;
            out += m_text[m_pos++];
        }
        if (m_pos >= m_text.size()) throw LineError{"a quoted value is not closed"};
        ++m_pos;
        return out;
    }

    std::string_view m_text;
    size_t m_pos = 0;
};

// [steps] -----------------------------------------------------------------------------------------------

double number(const Value& v, const std::string& what) {
    if (v.isMap) throw LineError{what + ": expected a number, found a map"};
    char* end = nullptr;
    const double d = std::strtod(v.text.c_str(), &end);
    if (end == v.text.c_str() || *end != '\0' || !std::isfinite(d))
        throw LineError{what + ": expected a number, found '" + v.text + "'"};
    return d;
}

double seconds(const Value& v, const std::string& what) {
    const double s = number(v, what);
    if (s < 0) throw LineError{what + ": seconds cannot be negative (" + v.text + ")"};
    return s;
}

bool flag(const Value& v, const std::string& what) {
    if (!v.isMap && (v.text == "true" || v.text == "false")) return v.text == "true";
    throw LineError{what + ": expected true or false, found '" + (v.isMap ? std::string("a map") : v.text) + "'"};
}

const std::string& text(const Value& v, const std::string& what) {
    if (v.isMap) throw LineError{what + ": expected a name, found a map"};
    return v.text;
}

void onlyKeys(const Value& v, const std::string& step, std::initializer_list<const char*> allowed) {
    for (const Value::Entry& e : v.map) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || e.key == a;
        if (!ok) throw LineError{step + ": unknown key '" + e.key + "'"};
    }
}

StateLines fieldsOf(const Value& v, const std::string& step) {
    if (!v.isMap || v.map.empty()) throw LineError{step + ": expected {FIELD: VALUE, ...}"};
    StateLines out;
    for (const Value::Entry& e : v.map) out.emplace_back(e.key, text(e.value, step + " " + e.key));
    return out;
}

ScriptStep makeStep(const std::string& kind, const Value& v) {
    ScriptStep s;
    auto timeoutOr = [&](double fallback) {
        const Value* t = v.isMap ? v.get("timeout") : nullptr;
        return t ? seconds(*t, kind + " timeout") : fallback;
    };
    if (kind == "wait") {
        s.kind = ScriptStep::Kind::Wait;
        s.seconds = seconds(v, "wait");
    } else if (kind == "wait_until") {
        if (!v.isMap) throw LineError{"wait_until: expected {active: NAME}, {inactive: NAME} or {state: {...}}"};
        onlyKeys(v, kind, {"active", "inactive", "state", "timeout"});
        s.timeout = timeoutOr(10);
        const Value* active = v.get("active");
        const Value* inactive = v.get("inactive");
        const Value* state = v.get("state");
        if ((active != nullptr) + (inactive != nullptr) + (state != nullptr) != 1)
            throw LineError{"wait_until: give exactly one of active, inactive and state"};
        if (active) {
            s.kind = ScriptStep::Kind::WaitActive;
            s.name = text(*active, "wait_until active");
        } else if (inactive) {
            s.kind = ScriptStep::Kind::WaitInactive;
            s.name = text(*inactive, "wait_until inactive");
        } else {
            s.kind = ScriptStep::Kind::WaitState;
            s.fields = fieldsOf(*state, "wait_until state");
        }
    } else if (kind == "click") {
        s.kind = ScriptStep::Kind::Click;
        s.timeout = timeoutOr(10);
        if (!v.isMap) {
            s.name = v.text;
        } else {
            onlyKeys(v, kind, {"name", "handler", "hold", "timeout", "optional"});
            const Value* name = v.get("name");
            const Value* handler = v.get("handler");
            if ((name != nullptr) == (handler != nullptr)) throw LineError{"click: give either name or handler"};
            if (name) s.name = text(*name, "click name");
            if (handler) s.handler = text(*handler, "click handler");
            if (const Value* hold = v.get("hold")) s.seconds = seconds(*hold, "click hold");
            if (const Value* optional = v.get("optional")) s.optional = flag(*optional, "click optional");
        }
    } else if (kind == "key") {
        s.kind = ScriptStep::Kind::Key;
        if (!v.isMap) {
            s.name = v.text;
        } else {
            onlyKeys(v, kind, {"name", "hold"});
            const Value* name = v.get("name");
            if (!name) throw LineError{"key: needs a name"};
            s.name = text(*name, "key name");
            if (const Value* hold = v.get("hold")) s.seconds = seconds(*hold, "key hold");
        }
    } else if (kind == "drive_to") {
        if (!v.isMap) throw LineError{"drive_to: expected {x: X, z: Z, within: M}"};
        onlyKeys(v, kind, {"x", "z", "within", "timeout"});
        const Value* x = v.get("x");
        const Value* z = v.get("z");
        if (!x || !z) throw LineError{"drive_to: needs x and z"};
        s.kind = ScriptStep::Kind::DriveTo;
        s.point = rw::Vec2(float(number(*x, "drive_to x")), float(number(*z, "drive_to z")));
        if (const Value* within = v.get("within")) s.within = float(seconds(*within, "drive_to within"));
        s.timeout = timeoutOr(120);
    } else if (kind == "expect") {
        s.kind = ScriptStep::Kind::Expect;
        s.fields = fieldsOf(v, "expect");
    } else {
        throw LineError{"unknown step '" + kind + "' (wait, wait_until, click, key, drive_to, expect)"};
    }
    return s;
}

}  // namespace

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path, error);
}

std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& file, std::string& error) {
    InputScript script;
    script.m_file = file;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            LineReader r(line);
            if (r.atEnd()) continue;
            r.expect('-');
            const std::string kind = r.scalar(false, true);
            r.expect(':');
            const Value value = r.value(false);
            if (!r.atEnd()) throw LineError{"unexpected text after the step" + r.found()};
            ScriptStep step = makeStep(kind, value);
            step.line = number;
            script.m_steps.push_back(std::move(step));
        } catch (const LineError& e) {
            error = file + ":" + std::to_string(number) + ": " + e.message;
            return std::nullopt;
        }
    }
    return script;
}

// [playing] ---------------------------------------------------------------------------------------------
namespace {

std::string lookUp(const StateLines& lines, const std::string& field, bool& known) {
    for (const auto& [k, v] : lines)
        if (k == field) {
            known = true;
            return v;
        }
    known = field.rfind("Dialog.", 0) == 0;  // a dialog that is not up is not listed
    return known ? "closed" : "";
}

bool sameValue(const std::string& want, const std::string& have) {
    char* a = nullptr;
    char* b = nullptr;
    const double x = std::strtod(want.c_str(), &a);
    const double y = std::strtod(have.c_str(), &b);
    if (!want.empty() && !have.empty() && *a == '\0' && *b == '\0') return std::abs(x - y) <= 1e-6 * std::max(1.0, std::abs(x));
    return want == have;
}

/// The first field that differs, as "FIELD = WANT, found HAVE"; empty when all match. Unknown fields throw.
std::string mismatch(const StateLines& want, const StateLines& have) {
    for (const auto& [field, value] : want) {
        bool known = false;
        const std::string found = lookUp(have, field, known);
        if (!known) throw LineError{"no state field '" + field + "' (see --dump-state)"};
        if (!sameValue(value, found)) return field + " = " + value + ", found " + found;
    }
    return {};
}

bool buttonShown(const rw::GameObject& o) {
    const auto* sprite = o.getComponent<rw::Sprite>();
    return !sprite || (sprite->enabled() && sprite->visible);
}

bool boundTo(const rw::Component& c, const std::string& handler) {
    for (const char* f : {"onRelease", "onPress", "onClick"}) {
        const rw::FieldDesc* d = c.type().field(f);
        if (d && d->kind == rw::FieldKind::String && std::get<std::string>(d->get(c)) == handler) return true;
    }
    return false;
}

/// The centre of the visible button that a press there would reach now, as last drawn.
std::optional<rw::Vec2> clickable(rw::Engine& engine, const ScriptStep& s) {
    const rw::Screen2D* screen = engine.system<rw::Screen2D>();
    if (!screen) return std::nullopt;
    const rw::PointerRouter& router = screen->pointers();
    for (const rw::HitTarget& t : router.targets()) {
        const rw::Component* c = engine.world().component(t.receiver);
        if (!c) continue;
        const rw::GameObject& o = c->gameObject();
        const bool match = s.handler.empty() ? o.name() == s.name : boundTo(*c, s.handler);
        if (!match || !buttonShown(o)) continue;
        const rw::Vec2 centre = t.rect.center();
        if (router.receiverAt(centre) == t.receiver) return centre;
    }
    return std::nullopt;
}

}  // namespace

bool InputScript::fail(const ScriptStep& s, const std::string& message) {
    m_error = m_file + ":" + std::to_string(s.line) + ": " + message;
    m_status = Status::Failed;
    return false;
}

void InputScript::releaseHeld(rw::InputState& input, double now, bool all) {
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (!all && now < it->until) {
            ++it;
            continue;
        }
        if (it->key)
            input.setKey(it->name, false);
        else
            input.pointerUp(it->pointer, it->at);
        it = m_held.erase(it);
    }
}

InputScript::Status InputScript::step(rw::Engine& engine, rw::InputState& input,
                                      const std::function<StateLines()>& state) {
    if (m_status != Status::Running) return m_status;
    const double now = engine.time().unscaledTime;
    const size_t heldBefore = m_held.size();
    releaseHeld(input, now, false);
    const bool releasedNow = m_held.size() != heldBefore;
    while (m_next < m_steps.size()) {
        const ScriptStep& s = m_steps[m_next];
        if (!m_started) {
            m_started = true;
            m_stepStart = now;
            m_clickPhase = 0;
            m_clickSeen.reset();
        }
        bool finished = false;
        try {
            finished = run(s, engine, input, state, now);
        } catch (const LineError& e) {
            fail(s, e.message);
        }
        if (m_status == Status::Failed) {
            releaseHeld(input, now, true);
            return m_status;
        }
        if (!finished) return m_status;
        ++m_next;
        m_started = false;
    }
    // Held keys and pointers run out their time, and the frame that lets them go runs, before the script
    // counts as done.
    if (!m_held.empty() || releasedNow) return m_status;
    m_status = Status::Done;
    return m_status;
}

bool InputScript::run(const ScriptStep& s, rw::Engine& engine, rw::InputState& input,
                      const std::function<StateLines()>& state, double now) {
    const double elapsed = now - m_stepStart;
    auto timedOut = [&](const std::string& what) {
        if (elapsed < s.timeout) return false;
        fail(s, what + fmt::format(" (timed out after {} s)", s.timeout));
        return true;
    };
    rw::World& world = engine.world();
    switch (s.kind) {
    case ScriptStep::Kind::Wait:
        return elapsed >= s.seconds;
    case ScriptStep::Kind::WaitActive:
        if (world.find(s.name)) return true;
        timedOut("no active object '" + s.name + "'");
        return false;
    case ScriptStep::Kind::WaitInactive:
        if (!world.find(s.name)) return true;
        timedOut("'" + s.name + "' is still active");
        return false;
    case ScriptStep::Kind::WaitState: {
        const std::string differs = mismatch(s.fields, state());
        if (differs.empty()) return true;
        timedOut("waiting for " + differs);
        return false;
    }
    case ScriptStep::Kind::Expect: {
        const std::string differs = mismatch(s.fields, state());
        if (!differs.empty()) fail(s, "expected " + differs);
        return differs.empty();
    }
    case ScriptStep::Kind::Key:
        input.setKey(s.name, true);
        m_held.push_back({true, s.name, 0, rw::Vec2(0), now + std::max(s.seconds, 1e-9)});
        return true;
    case ScriptStep::Kind::Click: {
        const std::string what = s.handler.empty() ? "'" + s.name + "'" : "bound to " + s.handler;
        if (m_clickPhase == 0) {
            if (!engine.system<rw::Screen2D>()) {
                fail(s, "no 2D screen to click on");
                return false;
            }
            const std::optional<rw::Vec2> at = clickable(engine, s);
            if (!at) {
                m_clickSeen.reset();
                if (s.optional) return elapsed >= s.timeout;  // it did not come: go on without it
                timedOut("no visible, clickable button " + what);
                return false;
            }
            // A button still sliding in would move away between the press and the release: press it once it
            // has been drawn in the same place twice.
            if (!m_clickSeen || glm::distance(*m_clickSeen, *at) > 0.5f) {
                m_clickSeen = at;
                return false;
            }
            m_clickSeen.reset();
            if (s.seconds > 0) {
                // A held press goes on while the script carries on, on a finger of its own.
                const int pointer = m_nextPointer++;
                input.pointerDown(pointer, *at);
                m_held.push_back({false, {}, pointer, *at, now + s.seconds});
                return true;
            }
            input.pointerDown(0, *at);
            m_clickAt = *at;
            m_clickPhase = 1;
            return false;
        }
        if (m_clickPhase == 1) {
            input.pointerUp(0, m_clickAt);
            m_clickPhase = 2;
            return false;
        }
        return true;  // the frame of the release has run: its handler has been called
    }
    case ScriptStep::Kind::DriveTo: {
        rw::GameObject* vehicle = CameraRig::followed(world);
        auto stop = [&] {
            input.setVirtual("throttle", 0);
            input.setVirtual("steerLeft", 0);
            input.setVirtual("steerRight", 0);
        };
        if (!vehicle) {
            fail(s, "no vehicle to drive: the chase camera follows nothing");
            return false;
        }
        const rw::Vec3 p = vehicle->position();
        const rw::Vec2 to = s.point - rw::Vec2(p.x, p.z);
        if (glm::length(to) <= s.within) {
            stop();
            return true;
        }
        if (timedOut(fmt::format("not within {} m of ({}, {})", s.within, s.point.x, s.point.y))) {
            stop();
            return false;
        }
        // The point in the vehicle's own frame: +x to its right, +z ahead.
        const rw::Vec3 local = glm::inverse(vehicle->rotation()) * rw::Vec3(to.x, 0, to.y);
        const float bearing = std::atan2(local.x, local.z);  // radians, positive to the right
        const float steer = std::clamp(bearing / glm::radians(30.f), -1.f, 1.f);
        input.setVirtual("throttle", std::abs(bearing) > glm::radians(100.f) ? 0.4f : 1.f);
        input.setVirtual("steerRight", std::max(0.f, steer));
        input.setVirtual("steerLeft", std::max(0.f, -steer));
        return false;
    }
    }
    return true;
}

rw::ScreenInput screenInputOf(const rw::InputState& input) {
    rw::ScreenInput out;
    for (const rw::Pointer& p : input.pointers())
        if (p.down || p.released) out.pointers.push_back({p.id, p.position, p.pressed, p.released});
    return out;
}

}  // namespace app
