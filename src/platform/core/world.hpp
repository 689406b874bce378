#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/scheduler.hpp"

namespace rw {

class Engine;

/// A world's live components by id. Weak references hold it weakly, so one that outlives its world reads
/// as null instead of reaching into freed memory.
struct LiveComponents {
    std::unordered_map<uint64_t, Component*> byId;
};

/// Every scene object of the running game, the current scene's and those kept across loads.
/// Lookups by name or tag use indexes, never a walk of the tree.
class World {
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return *m_engine; }
    Scheduler& scheduler() { return m_scheduler; }

    /// A new active object. Components added to it wake at once, unless a batch is open.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    GameObject* get(ObjectRef ref) const;
    bool alive(ObjectRef ref) const { return get(ref) != nullptr; }

    /// First object of that exact name that is active in the hierarchy.
    GameObject* find(std::string_view name) const;
    /// First object of that name, active or not: for tools and content checks, not for game rules.
    GameObject* findIncludingInactive(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

    /// Marks for destruction at the end of the frame, children included.
    void destroy(GameObject& object);
    void destroy(Component& component);
    /// Keeps a root object (and its children) when the scene changes.
    void keepAcrossLoads(GameObject& object);
    bool keptAcrossLoads(const GameObject& object) const;

    /// Between beginBatch and endBatch, new components wait to wake, so a scene's references are all in place
    /// before the first awake runs.
    void beginBatch();
    void endBatch();

    /// The live component with that id in this world; null once it is removed. Ids count from 1 in each
    /// world and are never reused there.
    Component* component(uint64_t id) const;
    std::weak_ptr<const LiveComponents> liveComponents() const { return m_live; }
    size_t objectCount() const { return m_liveCount; }
    template <class Fn>
    void forEachObject(Fn&& fn) const {
        for (const auto& slot : m_slots)
            if (slot.object) fn(*slot.object);
    }
    std::vector<GameObject*> roots() const;
    /// Changes whenever a walk of the active tree or a look-up by name could meet other objects or components:
    /// an object made, destroyed or marked for it, renamed, re-parented or (de)activated, a component added,
    /// removed or marked. Walks and look-ups that depend only on those may keep their findings while it stays.
    uint64_t structureVersion() const { return m_structureVersion; }

    /// Calls the contact callback on every component of the object, enabled or not, while it is active.
    void dispatchContact(ObjectRef target, ContactKind kind, const Contact& contact);

    // Frame phases, called by the engine in the order frame_loop.cpp documents.
    void runStarts();
    void fixedUpdate();
    void update();
    void lateUpdate();
    /// Removes everything marked for destruction.
    void flushDestroyed();
    /// Destroys at once every object not kept across loads (the scene change).
    void unloadScene();
    /// Destroys everything, kept objects too.
    void clear();

private:
    friend class GameObject;
    friend class Component;
    struct Slot {
        std::unique_ptr<GameObject> object;
        uint32_t generation = 1;  // generation starts at 1 so a zeroed ref is never alive
    };

    void registerComponent(Component& c);
    void wake(Component& c);
    void activationChanged(GameObject& object, bool nowActive);
    void enableChanged(Component& c);
    void indexName(GameObject& object);
    void unindexName(GameObject& object);
    void indexTag(GameObject& object);
    void unindexTag(GameObject& object);
    void destroyNow(GameObject& object);
    void removeComponentNow(Component& c);
    void collectSubtree(GameObject& object, std::vector<GameObject*>& out);

    Engine* m_engine;
    Scheduler m_scheduler;
    std::vector<Slot> m_slots;  // slot 0 stays empty
    std::vector<uint32_t> m_freeSlots;
    size_t m_liveCount = 0;
    // Name and tag indexes: key -> slots. Sets, so removing one of many objects sharing a tag is O(1).
    using Index = std::unordered_map<std::string, std::unordered_set<uint32_t>>;
    GameObject* firstIn(const Index& index, std::string_view key, bool activeOnly) const;
    mutable std::string m_lookupKey;  ///< reused for each look-up, so finding by name allocates nothing
    // The root objects in creation order, rebuilt after a create, a destroy or a change of parent.
    mutable std::vector<GameObject*> m_roots;
    mutable bool m_rootsStale = true;
    uint64_t m_structureVersion = 1;
    Index m_byName;
    Index m_byTag;
    std::shared_ptr<LiveComponents> m_live = std::make_shared<LiveComponents>();
    uint64_t m_nextComponentId = 1;
    uint64_t m_nextObjectSerial = 1;
    // Per-phase dispatch lists in creation order; removed entries become null and are compacted at frame end.
    enum Phase { UpdatePhase, FixedPhase, LatePhase };
    std::vector<Component*> m_phases[3];
    template <class Fn>
    void runPhase(Phase phase, Fn&& fn);
    void unlistPhases(Component& c);
    void compactPhases();
    std::vector<uint64_t> m_toStart;  // ids of components woken and not started yet
    std::vector<ObjectRef> m_pendingObjects;
    std::vector<uint64_t> m_pendingComponents;
    std::vector<uint64_t> m_batch;  // ids of components waiting for the batch to end
    int m_batchDepth = 0;
    bool m_dispatching = false;
    bool m_needsCompaction = false;
};

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (auto* c = getComponent<T>()) return c;
    for (ObjectRef ref : m_children) {
        GameObject* child = m_world->get(ref);
        if (!child || (!includeInactive && !child->activeInHierarchy())) continue;
        if (auto* c = child->getComponentInChildren<T>(includeInactive)) return c;
    }
    return nullptr;
}

}  // namespace rw
