#include "platform/tween/ease.hpp"

#include <cmath>

#include "platform/tween/text_match.hpp"

namespace rw {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // the overshoot that makes back easing dip about 10%

// Each family is defined by its ease-in curve on 0 < t <= 1; out and in-out are built from it so the three
// always agree.
float easeIn(Ease family, float t) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::pow(2.f, 10 * t - 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::InElastic:
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::InBounce: {
            // A ball dropped on the end value: out-bounce mirrored.
            float u = 1 - t;
            constexpr float n = 7.5625f, d = 2.75f;
            float out;
            if (u < 1 / d) {
                out = n * u * u;
            } else if (u < 2 / d) {
                u -= 1.5f / d;
                out = n * u * u + 0.75f;
            } else if (u < 2.5f / d) {
                u -= 2.25f / d;
                out = n * u * u + 0.9375f;
            } else {
                u -= 2.625f / d;
                out = n * u * u + 0.984375f;
            }
            return 1 - out;
        }
        default: return t;
    }
}

struct Named {
    const char* name;
    Ease ease;
};

constexpr Named kNames[] = {
    {"linear", Ease::Linear},
    {"easeInSine", Ease::InSine}, {"easeOutSine", Ease::OutSine}, {"easeInOutSine", Ease::InOutSine},
    {"easeInQuad", Ease::InQuad}, {"easeOutQuad", Ease::OutQuad}, {"easeInOutQuad", Ease::InOutQuad},
    {"easeInCubic", Ease::InCubic}, {"easeOutCubic", Ease::OutCubic}, {"easeInOutCubic", Ease::InOutCubic},
    {"easeInQuart", Ease::InQuart}, {"easeOutQuart", Ease::OutQuart}, {"easeInOutQuart", Ease::InOutQuart},
    {"easeInQuint", Ease::InQuint}, {"easeOutQuint", Ease::OutQuint}, {"easeInOutQuint", Ease::InOutQuint},
    {"easeInExpo", Ease::InExpo}, {"easeOutExpo", Ease::OutExpo}, {"easeInOutExpo", Ease::InOutExpo},
    {"easeInCirc", Ease::InCirc}, {"easeOutCirc", Ease::OutCirc}, {"easeInOutCirc", Ease::InOutCirc},
    {"easeInBack", Ease::InBack}, {"easeOutBack", Ease::OutBack}, {"easeInOutBack", Ease::InOutBack},
    {"easeInElastic", Ease::InElastic}, {"easeOutElastic", Ease::OutElastic},
    {"easeInOutElastic", Ease::InOutElastic},
    {"easeInBounce", Ease::InBounce}, {"easeOutBounce", Ease::OutBounce}, {"easeInOutBounce", Ease::InOutBounce},
};

}  // namespace

float applyEase(Ease ease, float t) {
    if (!(t > 0)) return 0;  // NaN too: a broken clock must not throw an object to infinity
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // The enum lists each family as In, Out, InOut in a row after Linear.
    const int index = int(ease) - 1;
    const Ease in = Ease(1 + index / 3 * 3);
    switch (index % 3) {
        case 0: return easeIn(in, t);
        case 1: return 1 - easeIn(in, 1 - t);
        default: return t < 0.5f ? easeIn(in, 2 * t) / 2 : 1 - easeIn(in, 2 - 2 * t) / 2;
    }
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (const Named& n : kNames)
        if (equalsIgnoringCase(name, n.name)) return n.ease;
    return std::nullopt;
}

const char* easeName(Ease ease) {
    for (const Named& n : kNames)
        if (n.ease == ease) return n.name;
    return "linear";
}

}  // namespace rw
