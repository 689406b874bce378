/*
 * Supplies the position, rotation and scale properties as pairs of captureless lambdas, which
 * convert to the plain read and write function pointers a tween calls with the object and its
 * space flag.
 */
#include "platform/tween/tween_property.hpp"

#include "platform/core/game_object.hpp"

namespace rw {

const TweenProperty& TweenProperty::position() {
    // Built on the first call and shared afterwards; returning a copy would break comparison by
    // address.
    static const TweenProperty p{
        "moveTo", "position", false,
        [](const GameObject& o, bool local) { return local ? o.localPosition() : o.position(); },
        [](GameObject& o, Vec3 v, bool local) { local ? o.setLocalPosition(v) : o.setPosition(v); }};
    return p;
}

const TweenProperty& TweenProperty::rotation() {
    // The angles pass through unwrapped here; the true sets eulerAngles, which tells the tween
    // code to treat them as degrees.
    static const TweenProperty p{
        "rotateTo", "rotation", true,
        [](const GameObject& o, bool local) { return local ? o.localEulerAngles() : o.eulerAngles(); },
        [](GameObject& o, Vec3 v, bool local) { local ? o.setLocalEulerAngles(v) : o.setEulerAngles(v); }};
    return p;
}

const TweenProperty& TweenProperty::scale() {
    static const TweenProperty p{"scaleTo", "scale", false,
                                 [](const GameObject& o, bool) { return o.localScale(); },
                                 [](GameObject& o, Vec3 v, bool) { o.setLocalScale(v); }};
    return p;
}

}  // namespace rw
