#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/contact.hpp"
#include "platform/physics/detail/records.hpp"

namespace rw {
class World;
}

namespace rw::detail {

/// One callback to make: to `target`, about the other side in `contact`.
struct ContactEvent {
    ObjectRef target;
    ContactKind kind;
    Contact contact;
};

/// Turns the touching pairs seen in each step into enter, stay and exit events, in a fixed order.
class ContactTracker {
public:
    /// During a step: the two entries touch. `normalOnB` points from b towards a.
    void touch(const CollisionEntry& a, const CollisionEntry& b, Vec3 point, Vec3 normalOnB);
    /// After a step: enter for new pairs, stay for lasting ones, exit for those no longer touching.
    void finishStep(const World& world, std::vector<ContactEvent>& out);
    /// The entry leaves the world: every pair it had ends now with an exit.
    void forget(const CollisionEntry& entry, const World& world, std::vector<ContactEvent>& out);
    size_t touchingPairs() const;

private:
    struct Pair {
        const CollisionEntry* a = nullptr;
        const CollisionEntry* b = nullptr;
        bool touching = false;    ///< at the end of the last step
        bool touchedNow = false;  ///< during this step
        Vec3 point{0};
        Vec3 normalOnB{0, 1, 0};
    };
    static uint64_t key(const CollisionEntry& a, const CollisionEntry& b) {
        return (uint64_t(a.serial) << 32) | b.serial;
    }
    static void emit(const Pair& p, ContactKind triggerKind, ContactKind collisionKind, const World& world,
                     std::vector<ContactEvent>& out);

    std::map<uint64_t, Pair> m_pairs;  // ordered by serials, so events come out the same way every run
};

}  // namespace rw::detail
