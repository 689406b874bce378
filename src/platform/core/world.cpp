/*
 * Owns the objects and components of one world and drives their life from creation to removal.
 * Objects sit in reusable slots named by slot and generation, and components are found by id, so
 * both can be looked up again after a callback may have removed them. A component passes through
 * awake, onEnable and start before it joins the per-frame phases its type implements. Destruction
 * has two steps: destroy marks and queues, flushDestroyed runs the callbacks and frees. Name and
 * tag indexes, phase lists and cached roots must follow both creation and removal.
 */
#include "platform/core/world.hpp"

#include <algorithm>
#include <span>

#include "platform/core/check.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace rw {

// Slot 0 is filled with an empty entry here, because get reads slot 0 as no object.
World::World(Engine& engine) : m_engine(&engine), m_scheduler(*this) { m_slots.emplace_back(); }

// Clearing in the destructor body runs the remaining onDisable and onDestroy callbacks while the
// world's members still exist.
World::~World() { clear(); }

GameObject& World::create(std::string name, GameObject* parent) {
    // A reference names a slot of one world only: a parent from another would name a stranger here.
    if (parent && !RW_CHECK(parent->m_world == this, "an object's parent must be in the same world")) parent = nullptr;
    uint32_t slot;
    if (!m_freeSlots.empty()) {
        // A reused slot had its generation raised when its last object was freed, so references to
        // that object do not match the new one.
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = uint32_t(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& s = m_slots[slot];
    s.object = std::make_unique<GameObject>(*this, ObjectRef{slot, s.generation}, std::move(name));
    GameObject& o = *s.object;
    // Slots are reused out of order, so the serial is what records creation order for look-ups and
    // sorting.
    o.m_serial = m_nextObjectSerial++;
    ++m_liveCount;
    m_rootsStale = true;
    ++m_structureVersion;
    if (parent) {
        o.m_parent = parent->ref();
        parent->m_children.push_back(o.ref());
    }
    o.m_activeInHierarchy = parent ? parent->activeInHierarchy() : true;
    indexName(o);
    indexTag(o);
    return o;
}

// A reference is good only while its generation matches: after the object in slot 5, generation 2,
// is freed the slot holds generation 3, and the old reference reads as null.
GameObject* World::get(ObjectRef ref) const {
    if (ref.slot == 0 || ref.slot >= m_slots.size()) return nullptr;
    const Slot& s = m_slots[ref.slot];
    return s.generation == ref.generation ? s.object.get() : nullptr;
}

// Picks the oldest match by serial: if slot 3 has serial 40 and slot 7 has serial 12, slot 7 wins.
// The key goes through a member string so that its buffer is reused between look-ups.
GameObject* World::firstIn(const Index& index, std::string_view key, bool activeOnly) const {
    m_lookupKey.assign(key);
    auto it = index.find(m_lookupKey);
    if (it == index.end()) return nullptr;
    GameObject* best = nullptr;
    for (uint32_t slot : it->second) {
        GameObject* o = m_slots[slot].object.get();
        if (o && (!activeOnly || o->activeInHierarchy()) && (!best || o->m_serial < best->m_serial)) best = o;
    }
    return best;
}

GameObject* World::find(std::string_view name) const { return firstIn(m_byName, name, true); }
GameObject* World::findIncludingInactive(std::string_view name) const { return firstIn(m_byName, name, false); }
GameObject* World::findWithTag(std::string_view tag) const { return firstIn(m_byTag, tag, true); }

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    m_lookupKey.assign(tag);
    auto it = m_byTag.find(m_lookupKey);
    if (it == m_byTag.end()) return out;
    for (uint32_t slot : it->second) {
        GameObject* o = m_slots[slot].object.get();
        if (o && o->activeInHierarchy()) out.push_back(o);
    }
    std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->m_serial < b->m_serial; });
    return out;
}

void World::indexName(GameObject& o) { m_byName[o.m_name].insert(o.m_ref.slot); }
void World::indexTag(GameObject& o) { m_byTag[o.m_tag].insert(o.m_ref.slot); }

// Looks the entry up by the object's current name, so a rename must call this before it changes
// the name. Empty entries are erased, or names no longer in use would pile up.
void World::unindexName(GameObject& o) {
    auto it = m_byName.find(o.m_name);
    if (it == m_byName.end()) return;
    it->second.erase(o.m_ref.slot);
    if (it->second.empty()) m_byName.erase(it);
}

void World::unindexTag(GameObject& o) {
    auto it = m_byTag.find(o.m_tag);
    if (it == m_byTag.end()) return;
    it->second.erase(o.m_ref.slot);
    if (it->second.empty()) m_byTag.erase(it);
}

// The component must already be attached to its object, whose active state is copied here for
// runPhase to test cheaply. Outside a batch, awake and onEnable may run before this returns.
void World::registerComponent(Component& c) {
    ++m_structureVersion;
    c.m_id = m_nextComponentId++;
    m_live->byId[c.m_id] = &c;
    c.m_objectActive = c.m_object->activeInHierarchy();
    const TypeInfo& t = c.type();
    const bool has[3] = {t.hasUpdate, t.hasFixedUpdate, t.hasLateUpdate};
    for (int ph = 0; ph < 3; ++ph)
        if (has[ph]) {
            // Remembering the position lets unlistPhases clear the entry without searching the
            // list.
            c.m_phaseSlot[ph] = uint32_t(m_phases[ph].size());
            m_phases[ph].push_back(&c);
        }
    if (m_batchDepth > 0)
        m_batch.push_back(c.m_id);
    else
        wake(c);
}

Component* World::component(uint64_t id) const {
    auto it = m_live->byId.find(id);
    return it == m_live->byId.end() ? nullptr : it->second;
}

// Does nothing on an inactive object; activationChanged calls it again when the object becomes
// active. That is why each step checks its own flag: awake runs once, while onEnable runs again
// after an onDisable.
void World::wake(Component& c) {
    if (c.m_pendingDestroy || !c.m_object->activeInHierarchy()) return;
    const uint64_t id = c.m_id;
    if (!c.m_awoken) {
        c.m_awoken = true;
        c.awake();
        // awake may have removed this very component, so it is looked up by id before being
        // touched again.
        if (!component(id)) return;
    }
    // The active state is tested again because awake may have switched the object off.
    if (c.m_enabled && !c.m_enabledCalled && c.m_object->activeInHierarchy()) {
        c.m_enabledCalled = true;
        c.onEnable();
    }
    // May queue the same id more than once; runStarts skips the repeats through m_started.
    if (!c.m_started) m_toStart.push_back(c.m_id);
}

void World::beginBatch() { ++m_batchDepth; }

void World::endBatch() {
    if (!RW_CHECK(m_batchDepth > 0, "endBatch without its beginBatch")) return;
    // Only the outermost batch wakes components: with two begun, the first endBatch just lowers
    // the depth from 2 to 1.
    if (--m_batchDepth > 0) return;
    std::vector<uint64_t> ids;
    ids.swap(m_batch);
    // Waking follows registration order. Ids whose component was removed during the batch find
    // nothing and are passed over.
    for (uint64_t id : ids)
        if (Component* c = component(id)) wake(*c);
}

void World::activationChanged(GameObject& object, bool nowActive) {
    ++m_structureVersion;
    // The cached flags of all components change before the first callback runs, so a callback
    // cannot leave some of them stale.
    for (const auto& c : object.m_components) c->m_objectActive = nowActive;
    // Counted by index and re-read each time, since a callback may add components and move the
    // list's storage.
    for (size_t i = 0; i < object.m_components.size(); ++i) {
        Component& c = *object.m_components[i];
        if (c.m_pendingDestroy) continue;
        if (nowActive) {
            if (m_batchDepth > 0 && !c.m_awoken) continue;  // the batch wakes it
            wake(c);
        } else {
            if (c.m_enabledCalled) {
                c.m_enabledCalled = false;
                c.onDisable();
            }
            // Routines belong to active objects: deactivation ends them, as engines of this kind do.
            m_scheduler.stopRoutines(c.m_id);
        }
        if (!object.activeInHierarchy() && nowActive) break;  // a callback switched it off again
    }
}

// Before awake, or on an inactive object, nothing is called: wake looks at m_enabled itself when
// the time comes. m_enabledCalled keeps onEnable and onDisable strictly paired.
void World::enableChanged(Component& c) {
    if (!c.m_awoken || c.m_pendingDestroy || !c.m_object->activeInHierarchy()) return;
    if (c.m_enabled && !c.m_enabledCalled) {
        c.m_enabledCalled = true;
        c.onEnable();
        if (!c.m_started) m_toStart.push_back(c.m_id);
    } else if (!c.m_enabled && c.m_enabledCalled) {
        c.m_enabledCalled = false;
        c.onDisable();
    }
}

void World::runStarts() {
    // start may create components that need starting too, so rounds go on until one adds nothing.
    while (!m_toStart.empty()) {
        std::vector<uint64_t> ids;
        ids.swap(m_toStart);
        for (uint64_t id : ids) {
            Component* c = component(id);
            // A component that is disabled or inactive now leaves the queue; enableChanged or wake
            // queues it again later.
            if (!c || c->m_started || c->m_pendingDestroy || !c->isActiveAndEnabled()) continue;
            c->m_started = true;
            c->start();
        }
    }
}

// Calls fn on the components that have started and are enabled on an active object. Removed
// components leave null entries, so positions do not shift under the loop.
template <class Fn>
void World::runPhase(Phase phase, Fn&& fn) {
    auto& list = m_phases[phase];
    // Index loop: components added meanwhile append to the list (they start next frame anyway).
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c && c->m_started && c->m_enabled && c->m_objectActive) fn(*c);
    }
}

void World::fixedUpdate() { runPhase(FixedPhase, [](Component& c) { c.fixedUpdate(); }); }
void World::update() { runPhase(UpdatePhase, [](Component& c) { c.update(); }); }
void World::lateUpdate() { runPhase(LatePhase, [](Component& c) { c.lateUpdate(); }); }

// Entries are nulled rather than erased because a phase may be walking the list; compactPhases
// closes the gaps later. UINT32_MAX means not listed.
void World::unlistPhases(Component& c) {
    for (int ph = 0; ph < 3; ++ph)
        if (c.m_phaseSlot[ph] != UINT32_MAX) {
            m_phases[ph][c.m_phaseSlot[ph]] = nullptr;
            c.m_phaseSlot[ph] = UINT32_MAX;
            m_needsCompaction = true;
        }
}

// Closes the gaps in order and rewrites the stored positions: A, null, B becomes A, B, and B's
// slot goes from 2 to 1. Must not run while runPhase is walking a list, or components would be
// skipped.
void World::compactPhases() {
    if (!m_needsCompaction) return;
    m_needsCompaction = false;
    for (int ph = 0; ph < 3; ++ph) {
        auto& list = m_phases[ph];
        size_t out = 0;
        for (Component* c : list)
            if (c) {
                c->m_phaseSlot[ph] = uint32_t(out);
                list[out++] = c;
            }
        list.resize(out);
    }
}

void World::dispatchContact(ObjectRef target, ContactKind kind, const Contact& contact) {
    GameObject* o = get(target);
    if (!o || !o->activeInHierarchy()) return;
    // The ids first: a callback may add or remove components. Contacts come by the thousand a second, and an
    // object seldom has more than a few components, so they fit on the stack.
    constexpr size_t kOnStack = 16;
    uint64_t onStack[kOnStack];
    std::vector<uint64_t> onHeap;
    const size_t count = o->m_components.size();
    uint64_t* ids = onStack;
    if (count > kOnStack) {
        onHeap.resize(count);
        ids = onHeap.data();
    }
    for (size_t i = 0; i < count; ++i) ids[i] = o->m_components[i]->m_id;
    for (uint64_t id : std::span(ids, count)) {
        Component* c = component(id);
        if (!c || c->m_pendingDestroy) continue;
        // The reference is resolved before o is used, since o dangles if a callback had the object
        // freed.
        if (!get(target) || !o->activeInHierarchy()) return;  // a callback deactivated or destroyed it
        switch (kind) {
            case ContactKind::TriggerEnter: c->onTriggerEnter(contact); break;
            case ContactKind::TriggerStay: c->onTriggerStay(contact); break;
            case ContactKind::TriggerExit: c->onTriggerExit(contact); break;
            case ContactKind::CollisionEnter: c->onCollisionEnter(contact); break;
            case ContactKind::CollisionStay: c->onCollisionStay(contact); break;
            case ContactKind::CollisionExit: c->onCollisionExit(contact); break;
        }
    }
}

// Marks the whole subtree at once, so wake, runStarts and dispatchContact pass it over, but frees
// nothing yet. Only the top object is queued, as destroyNow gathers the subtree again.
void World::destroy(GameObject& object) {
    if (!RW_CHECK(object.m_world == this, "an object is destroyed by the world that holds it")) return;
    if (object.m_pendingDestroy) return;
    ++m_structureVersion;
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        o->m_pendingDestroy = true;
        for (auto& c : o->m_components) c->m_pendingDestroy = true;
    }
    m_pendingObjects.push_back(object.ref());
}

void World::destroy(Component& component) {
    if (!RW_CHECK(component.gameObject().m_world == this, "a component is destroyed by the world that holds it"))
        return;
    if (component.m_pendingDestroy) return;
    ++m_structureVersion;
    component.m_pendingDestroy = true;
    // Queued by id, so a component that goes away before the flush is simply not found.
    m_pendingComponents.push_back(component.m_id);
}

// The mark goes on the root, because unloadScene decides by whole trees; a kept child therefore
// keeps its entire tree.
void World::keepAcrossLoads(GameObject& object) {
    GameObject* r = object.root();
    r->m_keepAcrossLoads = true;
}

bool World::keptAcrossLoads(const GameObject& object) const {
    const GameObject* o = &object;
    while (const GameObject* p = o->parent()) o = p;
    return o->m_keepAcrossLoads;
}

// Lists parents before their children; destroyNow relies on this when it frees in reverse.
void World::collectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (ObjectRef ref : object.m_children)
        if (GameObject* child = get(ref)) collectSubtree(*child, out);
}

void World::removeComponentNow(Component& c) {
    ++m_structureVersion;
    const uint64_t id = c.m_id;
    if (c.m_enabledCalled) {
        c.m_enabledCalled = false;
        c.onDisable();
    }
    // A component that never woke gets no onDestroy, which is how a scene taken down inside its
    // batch goes quietly.
    if (c.m_awoken) c.onDestroy();
    // The scheduler, the id table and the phase lists let go first, because erasing the owning
    // pointer below frees the component.
    m_scheduler.drop(id);
    m_live->byId.erase(id);
    unlistPhases(c);
    auto& list = c.m_object->m_components;
    for (auto lit = list.begin(); lit != list.end(); ++lit)
        if (lit->get() == &c) {
            list.erase(lit);
            break;
        }
}

void World::destroyNow(GameObject& object) {
    ++m_structureVersion;
    // Collected and marked afresh, as children or components may have been added since destroy was
    // called.
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        o->m_pendingDestroy = true;
        for (auto& c : o->m_components) c->m_pendingDestroy = true;
    }
    // Callbacks first, while every object of the subtree can still be looked at.
    for (GameObject* o : subtree)
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component& c = *o->m_components[i];
            if (c.m_enabledCalled) {
                c.m_enabledCalled = false;
                c.onDisable();
            }
        }
    // A separate pass, so every onDisable in the subtree has run before the first onDestroy.
    for (GameObject* o : subtree)
        for (size_t i = 0; i < o->m_components.size(); ++i)
            if (o->m_components[i]->m_awoken) o->m_components[i]->onDestroy();
    if (GameObject* p = object.parent()) std::erase(p->m_children, object.ref());
    // Children are freed before their parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->m_components) {
            m_scheduler.drop(c->m_id);
            m_live->byId.erase(c->m_id);
            unlistPhases(*c);
        }
        // Both index removals read the object's name, tag and slot, so they come before the reset.
        unindexName(*o);
        unindexTag(*o);
        const uint32_t slot = o->m_ref.slot;
        m_slots[slot].object.reset();
        // From here on, old references to this slot read as null.
        ++m_slots[slot].generation;
        m_freeSlots.push_back(slot);
        --m_liveCount;
        m_rootsStale = true;
    }
}

void World::flushDestroyed() {
    // onDestroy may destroy more; keep going until nothing is pending.
    while (!m_pendingComponents.empty() || !m_pendingObjects.empty()) {
        std::vector<uint64_t> comps;
        // Swapped out so that callbacks can queue more without disturbing the list being walked.
        comps.swap(m_pendingComponents);
        for (uint64_t id : comps)
            if (Component* c = component(id)) removeComponentNow(*c);
        std::vector<ObjectRef> objects;
        objects.swap(m_pendingObjects);
        for (ObjectRef ref : objects)
            if (GameObject* o = get(ref)) destroyNow(*o);
    }
    compactPhases();
}

// The sorted list is rebuilt only after a change marks it stale. Callers get a copy, so they may
// create or destroy objects while going through it.
std::vector<GameObject*> World::roots() const {
    if (m_rootsStale) {
        m_roots.clear();
        for (const auto& s : m_slots)
            if (s.object && s.object->m_parent.isNone()) m_roots.push_back(s.object.get());
        std::sort(m_roots.begin(), m_roots.end(),
                  [](GameObject* a, GameObject* b) { return a->m_serial < b->m_serial; });
        m_rootsStale = false;
    }
    return m_roots;
}

void World::unloadScene() {
    // destroy only marks, so the pointers in this list stay valid until the flush.
    for (GameObject* r : roots())
        if (!r->m_keepAcrossLoads && get(r->ref())) destroy(*r);
    flushDestroyed();
}

// Unlike unloadScene, this takes the kept objects as well.
void World::clear() {
    for (GameObject* r : roots())
        if (get(r->ref())) destroy(*r);
    flushDestroyed();
}

}  // namespace rw
