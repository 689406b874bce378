/*
 * Keeps one record per pair of touching entries and compares what each step saw with what the last
 * one saw. touch() marks pairs while the sub-steps run, finishStep() turns the marks into events
 * and clears them, and forget() ends an entry's pairs early. Pairs hold plain pointers to entries,
 * so forget() must run before an entry is destroyed.
 */
#include "platform/physics/detail/contact_tracker.hpp"

#include "platform/core/world.hpp"

namespace rw::detail {

void ContactTracker::touch(const CollisionEntry& a, const CollisionEntry& b, Vec3 point, Vec3 normalOnB) {
    // The lower serial comes first, so (9, 4) and (4, 9) share one record; the normal is flipped
    // with the swap to keep pointing from b to a.
    const bool swap = b.serial < a.serial;
    Pair& p = m_pairs[swap ? key(b, a) : key(a, b)];
    p.a = swap ? &b : &a;
    p.b = swap ? &a : &b;
    // Later sub-steps overwrite the point and normal, but a touch in any one of them counts for
    // the whole step.
    p.touchedNow = true;
    p.point = point;
    p.normalOnB = swap ? -normalOnB : normalOnB;
}

void ContactTracker::emit(const Pair& p, ContactKind triggerKind, ContactKind collisionKind, const World& world,
                          std::vector<ContactEvent>& out) {
    // One trigger is enough to make the whole pair a trigger pair, for both sides.
    const bool trigger = p.a->kind == EntryKind::Trigger || p.b->kind == EntryKind::Trigger;
    const ContactKind kind = trigger ? triggerKind : collisionKind;
    const GameObject* a = world.get(p.a->owner);
    const GameObject* b = world.get(p.b->owner);
    auto side = [&](const CollisionEntry& self, const CollisionEntry& other, const GameObject* otherObject,
                    Vec3 normal) {
        ContactEvent e{self.owner, kind, {}};
        e.contact.other = other.owner;
        // If the other object is already gone, the event still goes out, without its name and tag.
        if (otherObject) {
            e.contact.otherName = otherObject->name();
            e.contact.otherTag = otherObject->tag();
        }
        e.contact.point = p.point;
        e.contact.normal = normal;
        out.push_back(std::move(e));
    };
    // Each side's normal points away from the other collider, towards itself.
    side(*p.a, *p.b, b, p.normalOnB);
    side(*p.b, *p.a, a, -p.normalOnB);
}

void ContactTracker::finishStep(const World& world, std::vector<ContactEvent>& out) {
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        Pair& p = it->second;
        if (p.touchedNow) {
            if (p.touching)
                emit(p, ContactKind::TriggerStay, ContactKind::CollisionStay, world, out);
            else
                emit(p, ContactKind::TriggerEnter, ContactKind::CollisionEnter, world, out);
            p.touching = true;
            p.touchedNow = false;
            ++it;
        } else {
            if (p.touching) emit(p, ContactKind::TriggerExit, ContactKind::CollisionExit, world, out);
            it = m_pairs.erase(it);
        }
    }
}

void ContactTracker::forget(const CollisionEntry& entry, const World& world, std::vector<ContactEvent>& out) {
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        const Pair& p = it->second;
        if (p.a == &entry || p.b == &entry) {
            if (p.touching || p.touchedNow) emit(p, ContactKind::TriggerExit, ContactKind::CollisionExit, world, out);
            it = m_pairs.erase(it);
        } else {
            ++it;
        }
    }
}

size_t ContactTracker::touchingPairs() const {
    size_t n = 0;
    for (const auto& [k, p] : m_pairs) n += p.touching ? 1 : 0;
    return n;
}

}  // namespace rw::detail
