#pragma once
// One state of an animator, written in a scene as "clip" or "clip: condition", where the condition is
// terms joined by "&&": a bool parameter ("Walk"), its negation ("!Walk"), or a float parameter compared
// with a number ("Speed > 2.5"; operators < <= > >= == !=).
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace rw {

struct AnimatorTerm {
    enum class Op { IsTrue, IsFalse, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };
    std::string parameter;
    Op op = Op::IsTrue;
    float value = 0;
};

struct AnimatorState {
    std::string clip;
    std::vector<AnimatorTerm> terms;  ///< all must hold; none = always

    /// The state, or the reason the text is not one.
    static std::optional<AnimatorState> parse(const std::string& text, std::string& error);
    /// Bools count as 1 and 0 in comparisons; an unset parameter reads false / 0.
    bool holds(const std::unordered_map<std::string, float>& parameters) const;
};

}  // namespace rw
