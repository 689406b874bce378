#pragma once
#include <string>

#include "platform/core/math.hpp"
#include "platform/core/object_ref.hpp"

namespace rw {

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

/// What a contact callback learns of the other collider.
struct Contact {
    ObjectRef other;
    std::string otherName;
    std::string otherTag;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
};

}  // namespace rw
