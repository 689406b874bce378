#include "platform/physics/detail/query_callbacks.hpp"

namespace rw::detail {

bool queryAccepts(const RayQuery& query, const btCollisionObject* object) {
    const auto* entry = static_cast<const CollisionEntry*>(object->getUserPointer());
    if (!entry) return false;
    if (entry->kind == EntryKind::Trigger && !query.hitTriggers) return false;
    if (entry->layer >= 0 && entry->layer < 32 && !(query.layerMask & (1u << entry->layer))) return false;
    if (!query.ignore.isNone() && entry->owner == query.ignore) return false;
    return true;
}

}  // namespace rw::detail
