#pragma once
// One state of an animator, written in a scene as "clip" or "clip: condition", where the condition is
// terms joined by "&&": a bool parameter ("Walk"), its negation ("!Walk"), or a float parameter compared
// with a number ("Speed > 2.5"; operators < <= > >= == !=).
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/result.hpp"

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
    static Result<AnimatorState> parse(const std::string& text);
    /// Bools count as 1 and 0 in comparisons; an unset parameter reads false / 0.
    bool holds(const std::unordered_map<std::string, float>& parameters) const;
};

}  // namespace rw
