// Index: [reading] the script's YAML document, read by the scene files' reader; [steps] turning its items
// into steps; [playing] the steps a frame at a time through the input state.
#include "app/input_script.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "game/gameplay/camera_rig.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/content/detail/yaml_document.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/printable.hpp"
#include "platform/core/text_file.hpp"
#include "platform/input/input_names.hpp"
#include "platform/input/input_state.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/sprites/sprite.hpp"

namespace app {

// [reading] ---------------------------------------------------------------------------------------------
namespace {

using rw::content::DocNode;

/// A fault in one step; the step's line is added where it is caught.
struct LineError {
    std::string message;
};

// Near enough that a hostile file cannot keep the player busy for ever or out of memory; the YAML reader
// limits the file's size and nesting.
constexpr size_t kMaxScriptBytes = 16 << 20;
constexpr size_t kMaxSteps = 1'000'000;
constexpr double kMaxSeconds = 24 * 60 * 60;

/// What a value is, for messages: its text, or what it holds instead.
std::string shown(const DocNode& v) {
    if (v.isMap()) return "a map";
    if (v.isSequence()) return "a list";
    return "'" + v.text + "'";
}

/// Every map in the value names each key once: a second one would silently win.
void checkUniqueKeys(const DocNode& v) {
    for (size_t i = 0; i < v.size(); ++i) {
        if (v.isMap()) {
            for (size_t j = 0; j < i; ++j)
                if (v.key(j).text == v.key(i).text) throw LineError{"'" + v.key(i).text + "' is given twice"};
            checkUniqueKeys(v.value(i));
        } else {
            checkUniqueKeys(v.item(i));
        }
    }
}

// [steps] -----------------------------------------------------------------------------------------------

double number(const DocNode& v, const std::string& what) {
    if (!v.isScalar() && !v.isNull()) throw LineError{what + ": expected a number, found " + shown(v)};
    char* end = nullptr;
    const double d = std::strtod(v.text.c_str(), &end);
    if (end == v.text.c_str() || *end != '\0' || !std::isfinite(d))
        throw LineError{what + ": expected a number, found '" + v.text + "'"};
    return d;
}

double seconds(const DocNode& v, const std::string& what) {
    const double s = number(v, what);
    if (s < 0) throw LineError{what + ": seconds cannot be negative (" + v.text + ")"};
    // A longer wait would never end in any run anyone waits for.
    if (s > kMaxSeconds) throw LineError{what + ": " + v.text + " s is longer than a day (86400 s)"};
    return s;
}

bool flag(const DocNode& v, const std::string& what) {
    if (v.isScalar() && (v.text == "true" || v.text == "false")) return v.text == "true";
    throw LineError{what + ": expected true or false, found " + shown(v)};
}

const std::string& text(const DocNode& v, const std::string& what) {
    if (!v.isScalar() && !v.isNull()) throw LineError{what + ": expected a name, found " + shown(v)};
    return v.text;
}

void onlyKeys(const DocNode& v, const std::string& step, std::initializer_list<const char*> allowed) {
    for (size_t i = 0; i < v.size(); ++i) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || v.key(i).text == a;
        if (!ok) throw LineError{step + ": unknown key '" + v.key(i).text + "'"};
    }
}

StateLines fieldsOf(const DocNode& v, const std::string& step) {
    if (!v.isMap() || v.size() == 0) throw LineError{step + ": expected {FIELD: VALUE, ...}"};
    StateLines out;
    for (size_t i = 0; i < v.size(); ++i) out.emplace_back(v.key(i).text, text(v.value(i), step + " " + v.key(i).text));
    return out;
}

ScriptStep makeStep(const std::string& kind, const DocNode& v) {
    ScriptStep s;
    auto timeoutOr = [&](double fallback) {
        const DocNode* t = v.isMap() ? v.find("timeout") : nullptr;
        return t ? seconds(*t, kind + " timeout") : fallback;
    };
    if (kind == "wait") {
        s.kind = ScriptStep::Kind::Wait;
        s.seconds = seconds(v, "wait");
    } else if (kind == "wait_until") {
        if (!v.isMap()) throw LineError{"wait_until: expected {active: NAME}, {inactive: NAME} or {state: {...}}"};
        onlyKeys(v, kind, {"active", "inactive", "state", "timeout"});
        s.timeout = timeoutOr(10);
        const DocNode* active = v.find("active");
        const DocNode* inactive = v.find("inactive");
        const DocNode* state = v.find("state");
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
        if (!v.isMap()) {
            s.name = text(v, kind);
        } else {
            onlyKeys(v, kind, {"name", "handler", "hold", "timeout", "optional"});
            const DocNode* name = v.find("name");
            const DocNode* handler = v.find("handler");
            if ((name != nullptr) == (handler != nullptr)) throw LineError{"click: give either name or handler"};
            if (name) s.name = text(*name, "click name");
            if (handler) s.handler = text(*handler, "click handler");
            if (const DocNode* hold = v.find("hold")) s.seconds = seconds(*hold, "click hold");
            if (const DocNode* optional = v.find("optional")) s.optional = flag(*optional, "click optional");
        }
    } else if (kind == "key") {
        s.kind = ScriptStep::Kind::Key;
        if (!v.isMap()) {
            s.name = text(v, kind);
        } else {
            onlyKeys(v, kind, {"name", "hold"});
            const DocNode* name = v.find("name");
            if (!name) throw LineError{"key: needs a name"};
            s.name = text(*name, "key name");
            if (const DocNode* hold = v.find("hold")) s.seconds = seconds(*hold, "key hold");
        }
        // A misspelt key would be held by nobody, and the script would wait on for what it never causes.
        if (!rw::keyFromName(s.name)) throw LineError{"key: no key named '" + s.name + "'"};
    } else if (kind == "drive_to") {
        if (!v.isMap()) throw LineError{"drive_to: expected {x: X, z: Z, within: M}"};
        onlyKeys(v, kind, {"x", "z", "within", "timeout"});
        const DocNode* x = v.find("x");
        const DocNode* z = v.find("z");
        if (!x || !z) throw LineError{"drive_to: needs x and z"};
        s.kind = ScriptStep::Kind::DriveTo;
        s.point = rw::Vec2(float(number(*x, "drive_to x")), float(number(*z, "drive_to z")));
        if (const DocNode* within = v.find("within")) s.within = float(seconds(*within, "drive_to within"));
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

rw::Result<InputScript> InputScript::load(const std::string& path) {
    const rw::Result<std::string> text = rw::readTextFile(path, kMaxScriptBytes);
    if (!text) return rw::Failure{rw::printable(text.error())};
    return parse(*text, path);
}

rw::Result<InputScript> InputScript::parse(const std::string& text, const std::string& file) {
    const rw::Result<std::unique_ptr<rw::content::YamlDocument>> doc = rw::content::YamlDocument::fromText(file, text);
    if (!doc) return rw::Failure{doc.error()};
    return read(**doc);
}

rw::Result<InputScript> InputScript::read(const rw::content::YamlDocument& doc) {
    InputScript script;
    script.m_file = doc.path();
    const DocNode& root = doc.root();
    int line = root.line;
    try {
        if (root.isNull()) return script;  // nothing but comments
        if (!root.isSequence()) throw LineError{"a script is a list of steps, '- STEP: VALUE' each"};
        for (size_t i = 0; i < root.size(); ++i) {
            const DocNode& item = root.item(i);
            line = item.line;
            if (!item.isMap() || item.size() != 1) throw LineError{"a step is one 'STEP: VALUE'"};
            line = item.key(0).line;
            if (script.m_steps.size() == kMaxSteps) throw LineError{"more than " + std::to_string(kMaxSteps) + " steps"};
            checkUniqueKeys(item.value(0));
            ScriptStep step = makeStep(item.key(0).text, item.value(0));
            step.line = line;
            script.m_steps.push_back(std::move(step));
        }
    } catch (const LineError& e) {
        return rw::Failure{rw::printable(doc.path() + ":" + std::to_string(line) + ": " + e.message)};
    }
    return script;
}

// [playing] ---------------------------------------------------------------------------------------------
namespace {

std::string lookUp(const StateQuery& state, const std::string& field, bool& known) {
    if (std::optional<std::string> value = state(field)) {
        known = true;
        return std::move(*value);
    }
    known = field.rfind("Dialog.", 0) == 0;  // a dialog that is not up is not listed
    return known ? "closed" : "";
}

bool sameValue(const std::string& want, const std::string& have) {
    char* a = nullptr;
    char* b = nullptr;
    const double x = std::strtod(want.c_str(), &a);
    const double y = std::strtod(have.c_str(), &b);
    // Both sides count as numbers only when strtod used up all of their text, so "3" equals "3.0".
    // The tolerance grows with the wanted value: 0.000001 up to 1, and 0.001 at 1000. Empty text
    // is kept out because it would pass the end test as well.
    if (!want.empty() && !have.empty() && *a == '\0' && *b == '\0') return std::abs(x - y) <= 1e-6 * std::max(1.0, std::abs(x));
    return want == have;
}

/// The first field that differs, as "FIELD = WANT, found HAVE"; empty when all match. Unknown fields throw.
std::string mismatch(const StateLines& want, const StateQuery& have) {
    for (const auto& [field, value] : want) {
        bool known = false;
        const std::string found = lookUp(have, field, known);
        if (!known) throw LineError{"no state field '" + field + "' (see --dump-state)"};
        if (!sameValue(value, found)) return field + " = " + value + ", found " + found;
    }
    return {};
}

// An object without a sprite counts as shown, since there is nothing here to say it is hidden.
bool buttonShown(const rw::GameObject& o) {
    const auto* sprite = o.getComponent<rw::Sprite>();
    return !sprite || (sprite->enabled() && sprite->visible);
}

bool boundTo(const rw::Component& c, const std::string& handler) {
    for (const char* f : {"onRelease", "onPress", "onClick"}) {
        const rw::FieldDesc* d = c.type().field(f);
        // The kind is checked before std::get, which throws when the variant holds another type.
        if (d && d->kind == rw::FieldKind::String && std::get<std::string>(d->get(c)) == handler) return true;
    }
    return false;
}

/// What an advert drawn over the game would take a press at that pixel for; null where none would. The ads see
/// every press before the game does.
const char* advertAt(const rw::SandboxAds* ads, rw::Vec2 p) {
    if (!ads) return nullptr;
    if (ads->capturesInput()) return "the full-screen advert";
    for (const rw::BannerOnScreen& b : ads->bannersOnScreen())
        if (b.rect.contains(p)) return "a banner advert";
    return nullptr;
}

/// Where to press a visible button so that the press reaches it now, as last drawn; or, when no such point
/// exists, what stops it.
struct ClickPoint {
    std::optional<rw::Vec2> at;
    std::string blocked;  ///< "'LoadingPanel' covers it", "a banner advert covers it", "it lies off the screen";
                          ///< empty when the button itself does not react
};

ClickPoint clickable(rw::Engine& engine, const ScriptStep& s) {
    const rw::Screen2D* screen = engine.system<rw::Screen2D>();
    if (!screen) return {};
    const rw::SandboxAds* ads = engine.system<rw::SandboxAds>();
    const rw::PointerRouter& router = screen->pointers();
    ClickPoint result;
    for (const rw::HitTarget& t : router.targets()) {
        const rw::Component* c = engine.world().component(t.receiver);
        if (!c) continue;
        const rw::GameObject& o = c->gameObject();
        const bool match = s.handler.empty() ? o.name() == s.name : boundTo(*c, s.handler);
        if (!match || !buttonShown(o)) continue;
        if (auto at = router.pressablePoint(t.receiver, [ads](rw::Vec2 p) { return !advertAt(ads, p); })) return {at, {}};
        if (!result.blocked.empty()) continue;
        // Why not, told at the button's middle: what the player would find there.
        const rw::Vec2 centre = t.rect.center();
        const rw::Vec2 size = screen->screenSize();
        const rw::HitTarget* top = router.hit(centre);
        const rw::GameObject* over = top ? engine.world().get(top->object) : nullptr;
        if (centre.x < 0 || centre.y < 0 || centre.x > size.x || centre.y > size.y)
            result.blocked = "it lies off the screen";
        else if (const char* advert = advertAt(ads, centre))
            result.blocked = std::string(advert) + " covers it";
        else if (over && over != &o)
            result.blocked = "'" + over->name() + "' covers it";
    }
    return result;
}

}  // namespace

// Records the failure with the step's line and makes it final: step() returns the status without
// acting from then on.
bool InputScript::fail(const ScriptStep& s, const std::string& message) {
    m_error = m_file + ":" + std::to_string(s.line) + ": " + message;
    m_status = Status::Failed;
    return false;
}

// Lets go of held keys and fingers whose time is up, or of all of them when the script fails. A
// finger is lifted where it went down.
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
                                      const StateQuery& state) {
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
                      const StateQuery& state, double now) {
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
        const std::string differs = mismatch(s.fields, state);
        if (differs.empty()) return true;
        timedOut("waiting for " + differs);
        return false;
    }
    case ScriptStep::Kind::Expect: {
        const std::string differs = mismatch(s.fields, state);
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
            const ClickPoint found = clickable(engine, s);
            const std::optional<rw::Vec2>& at = found.at;
            if (!at) {
                m_clickSeen.reset();
                if (s.optional) return elapsed >= s.timeout;  // it did not come: go on without it
                // A button shown but out of reach (an advert or a dialog over it) is not pressed anyway: the
                // press would go to what covers it.
                timedOut(found.blocked.empty() ? "no visible, clickable button " + what
                                               : "the button " + what + " takes no press: " + found.blocked);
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

// Passes on pointers that are down or were lifted this frame. One that merely hovers is left out,
// but a lifted one has to be included or the screen would not learn of the release.
rw::ScreenInput screenInputOf(const rw::InputState& input) {
    rw::ScreenInput out;
    for (const rw::Pointer& p : input.pointers())
        if (p.down || p.released) out.pointers.push_back({p.id, p.position, p.pressed, p.released});
    return out;
}

}  // namespace app
