#pragma once
// Internal to the tween module: a request's parameters, checked and in one place.
#include <optional>
#include <string>

#include "platform/tween/tween_args.hpp"
#include "platform/tween/tween_property.hpp"

namespace rw {

/// The checked parameters of one request. Two requests are identical when every field is equal, whatever the
/// letter case or order the parameters were written in.
struct TweenRequest {
    const TweenProperty* property = nullptr;
    Vec3 target{0};
    glm::bvec3 axes{false};  ///< the axes the request names
    float time = 1;
    float speed = 0;  ///< > 0: units per second, replacing time
    float delay = 0;
    Ease ease = Ease::OutExpo;  ///< a gentle settle when the caller gives none
    LoopType loop = LoopType::None;
    bool local = false;
    std::string onComplete;
    ObjectRef onCompleteTarget;

    bool operator==(const TweenRequest&) const = default;

    /// Reads `args` for a tween of `object`. Each bad parameter is logged in one line and left out; nothing is
    /// returned when no axis is left to drive.
    static std::optional<TweenRequest> parse(const TweenProperty& property, const GameObject& object,
                                             const TweenArgs& args);
};

}  // namespace rw
