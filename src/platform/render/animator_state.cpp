/*
 * Turns a state's text into a clip name and a list of conditions, and tests those against
 * parameter values. parse() splits the text at the first colon, then at each "&&", and passes
 * every piece to parseTerm(). The first bad piece fails the whole state.
 */
#include "platform/render/animator_state.hpp"

#include <cctype>
#include <cstdlib>

namespace rw {

namespace {
// The casts matter: the character tests are undefined for negative char values. Text that is all
// spaces gives an empty string.
std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

bool isName(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

Result<AnimatorTerm> parseTerm(const std::string& raw) {
    const std::string t = trim(raw);
    AnimatorTerm term;
    // Two-character operators come first. If "<" were tried before "<=", "Speed <= 2" would leave
    // "= 2" as the number and be refused.
    static const std::pair<const char*, AnimatorTerm::Op> ops[] = {
        {"<=", AnimatorTerm::Op::LessEqual}, {">=", AnimatorTerm::Op::GreaterEqual}, {"==", AnimatorTerm::Op::Equal},
        {"!=", AnimatorTerm::Op::NotEqual},  {"<", AnimatorTerm::Op::Less},          {">", AnimatorTerm::Op::Greater}};
    for (const auto& [sym, op] : ops) {
        const size_t at = t.find(sym);
        if (at == std::string::npos) continue;
        term.parameter = trim(t.substr(0, at));
        const std::string num = trim(t.substr(at + std::char_traits<char>::length(sym)));
        char* end = nullptr;
        term.value = std::strtof(num.c_str(), &end);
        // The number must use up the whole right side, so "Speed > 2x" fails because strtof stops
        // at the x.
        if (!isName(term.parameter) || num.empty() || *end != '\0') return Failure{"bad comparison '" + t + "'"};
        term.op = op;
        return term;
    }
    if (!t.empty() && t[0] == '!') {
        term.parameter = trim(t.substr(1));
        term.op = AnimatorTerm::Op::IsFalse;
    } else {
        term.parameter = t;
    }
    // This also refuses an empty term and a lone "!".
    if (!isName(term.parameter)) return Failure{"bad condition '" + t + "'"};
    return term;
}
}  // namespace

Result<AnimatorState> AnimatorState::parse(const std::string& text) {
    AnimatorState s;
    const size_t colon = text.find(':');
    // Without a colon the count is npos, so the whole text is the clip name.
    s.clip = trim(text.substr(0, colon));
    if (s.clip.empty()) return Failure{"no clip name in '" + text + "'"};
    if (colon == std::string::npos) return s;
    std::string rest = text.substr(colon + 1);
    if (trim(rest).empty()) return Failure{"empty condition in '" + text + "'"};
    size_t pos = 0;
    while (true) {
        const size_t amp = rest.find("&&", pos);
        // " Walk && Speed > 2.5" yields " Walk " and " Speed > 2.5"; parseTerm() trims them. After
        // a trailing "&&" the last piece is empty and is refused.
        auto term = parseTerm(rest.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos));
        if (!term) return Failure{term.error()};
        s.terms.push_back(*term);
        if (amp == std::string::npos) break;
        pos = amp + 2;
    }
    return s;
}

bool AnimatorState::holds(const std::unordered_map<std::string, float>& params) const {
    for (const AnimatorTerm& t : terms) {
        auto it = params.find(t.parameter);
        const float v = it == params.end() ? 0.f : it->second;
        bool ok = false;
        switch (t.op) {
            case AnimatorTerm::Op::IsTrue: ok = v != 0; break;
            case AnimatorTerm::Op::IsFalse: ok = v == 0; break;
            case AnimatorTerm::Op::Less: ok = v < t.value; break;
            case AnimatorTerm::Op::LessEqual: ok = v <= t.value; break;
            case AnimatorTerm::Op::Greater: ok = v > t.value; break;
            case AnimatorTerm::Op::GreaterEqual: ok = v >= t.value; break;
            case AnimatorTerm::Op::Equal: ok = v == t.value; break;
            case AnimatorTerm::Op::NotEqual: ok = v != t.value; break;
        }
        // One failed term settles it; with no terms the loop is skipped and the state holds, which
        // suits a fallback placed last.
        if (!ok) return false;
    }
    return true;
}

}  // namespace rw
