/*
 * Picks a clip each frame by testing parsed states in order against a table of float parameters.
 * awake() reports bad states, parses the good ones and sets the starting bools; update() then
 * chooses a clip, restarts the sampler on a change and advances it.
 */
#include "platform/render/animator.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace rw {

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("states", &Animator::states);
    t.field("bools", &Animator::bools);
    t.field("speed", &Animator::speed);
    t.check([](const Animator& a, ContractReport& r) {
        for (std::string& p : a.problems()) r.breach(std::move(p));
    });
}

std::vector<std::string> Animator::problems() const {
    std::vector<std::string> out;
    for (const std::string& text : states) {
        const auto s = AnimatorState::parse(text);
        if (!s)
            out.push_back("Animator on '" + gameObject().name() + "': " + s.error() + " (field states)");
        else if (!findClip(engine(), s->clip))
            out.push_back("Animator on '" + gameObject().name() + "': unknown clip '" + s->clip + "' (field states)");
    }
    return out;
}

void Animator::awake() {
    for (const std::string& p : problems()) log::error("{}", p);
    parseStates();
    for (const std::string& name : bools) setBool(name, true);
}

// Keeps the order of the texts, since the first match wins, and drops those that do not parse or
// name an unknown clip.
void Animator::parseStates() {
    m_states.clear();
    for (const std::string& text : states) {
        if (const auto s = AnimatorState::parse(text); s && findClip(engine(), s->clip)) m_states.push_back(*s);
    }
    // The copy includes the dropped texts, so update() parses again only after an edit, not on
    // every frame.
    m_parsedFrom = states;
}

float Animator::getFloat(const std::string& name) const {
    auto it = m_params.find(name);
    return it == m_params.end() ? 0.f : it->second;
}

void Animator::update() {
    if (m_parsedFrom != states) parseStates();
    const AnimatorState* chosen = nullptr;
    for (const AnimatorState& s : m_states)
        if (s.holds(m_params)) {
            chosen = &s;
            break;
        }
    const std::string next = chosen ? chosen->clip : std::string();
    // The comparison is by clip name, so moving between two states that share a clip does not
    // restart it.
    if (next != m_current) {
        m_current = next;
        m_sampler.start(chosen ? findClip(engine(), next) : nullptr);
    }
    m_sampler.advance(gameObject(), engine().time().deltaTime * speed);
}

}  // namespace rw
