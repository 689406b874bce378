#pragma once
// What the physics scene keeps for each collider and body it has put into the Bullet world.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/object_ref.hpp"
#include "platform/physics/detail/shape_builder.hpp"

namespace rw {
class Collider;
class Rigidbody;
}  // namespace rw

namespace rw::detail {

struct BodyRecord;

enum class EntryKind : uint8_t { Static, Trigger, Body };

/// One Bullet collision object and the object that answers for it: the one that receives its contacts and
/// whose name and tag the other side sees. Bullet's user pointer on the collision object points here.
struct CollisionEntry {
    uint32_t serial = 0;  ///< order of entry into the world: contact pairs are keyed and delivered by it
    EntryKind kind = EntryKind::Static;
    ObjectRef owner;
    int layer = 0;
    BodyRecord* body = nullptr;  ///< Body: its own record; Trigger: the body it rides on, if any

    bool moving() const { return body != nullptr; }
    bool dynamic() const;
};

/// A collider in the world: on its own (static or trigger) or as a part of a body's shape.
struct ColliderRecord {
    enum class Placement : uint8_t { Static, Part, Trigger };

    Collider* component = nullptr;
    uint64_t componentId = 0;
    ObjectRef object;
    Placement placement = Placement::Static;
    std::unique_ptr<BuiltShape> shape;
    btTransform local = btTransform::getIdentity();  ///< Part or riding trigger: pose in the body's frame
    BodyRecord* body = nullptr;                      ///< Part or riding trigger
    // Static and trigger colliders are Bullet objects of their own.
    CollisionEntry entry;
    std::unique_ptr<btCollisionObject> object3d;
    /// The transform version last pushed: the object's own for a free collider, the difference to the
    /// body's for a part or a riding trigger (it changes only when the collider moves on the body).
    uint64_t seenVersion = 0;
    Vec3 builtScale{1};  ///< the object scale the shape was built for
    bool inWorld = false;
};

/// A Rigidbody in the world. The Bullet body frame sits at the centre of mass.
struct BodyRecord {
    Rigidbody* component = nullptr;
    uint64_t componentId = 0;
    ObjectRef object;
    CollisionEntry entry;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  ///< used unless a single part sits at the body's origin
    btEmptyShape empty;                          ///< shape of a body without solid colliders
    btTransform centerOfMass = btTransform::getIdentity();  ///< body frame in the object's frame
    std::vector<ColliderRecord*> parts;
    std::vector<ColliderRecord*> riders;  ///< trigger colliders carried along
    std::vector<btActionInterface*> actions;
    uint64_t seenVersion = 0;
    btTransform lastGood = btTransform::getIdentity();
    btVector3 force{0, 0, 0};  ///< applied on every sub-step of the next step
    int depth = 0;             ///< of its object in the hierarchy: parents write their pose first
    bool kinematic = false;
    bool inWorld = false;
    bool shapeDirty = true;
};

inline bool CollisionEntry::dynamic() const { return kind == EntryKind::Body && !body->kinematic; }

}  // namespace rw::detail
