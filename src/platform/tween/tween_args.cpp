/*
 * Stores an object parameter as its ref(), which needs GameObject's full definition.
 */
#include "platform/tween/tween_args.hpp"

#include "platform/core/game_object.hpp"

namespace rw {

TweenValue::TweenValue(const GameObject& object) : m_value(object.ref()) {}

}  // namespace rw
