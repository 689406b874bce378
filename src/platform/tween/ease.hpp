#pragma once
#include <optional>
#include <string_view>

namespace rw {

/// The shape of a tween's progress over its time. Each family speeds up (In), slows down (Out) or both (InOut).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,        ///< overshoot: go slightly beyond the ends
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// Eased progress for t in 0..1; exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween lands on its target.
float applyEase(Ease ease, float t);

/// "linear", "easeOutQuad", ... in any letter case; nothing for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);
const char* easeName(Ease ease);

}  // namespace rw
