#pragma once
// The Bullet world behind PhysicsWorld: which colliders and bodies are in it, keeping them in step with
// their objects, stepping, and turning Bullet's manifolds into contact callbacks.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/physics/detail/contact_tracker.hpp"
#include "platform/physics/detail/records.hpp"
#include "platform/physics/ray_hit.hpp"

namespace rw {
class Component;
class GameObject;
class World;
}  // namespace rw

namespace rw::detail {

class PhysicsScene {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    /// The scene of the component's engine, or null when the app has no PhysicsWorld.
    static PhysicsScene* of(const Component& component);

    // Components coming and going. Arrivals are built at the next step; departures happen at once.
    void colliderEnabled(Collider& collider);
    void colliderDisabled(Collider& collider);
    void bodyEnabled(Rigidbody& body);
    void bodyDisabled(Rigidbody& body);
    void applyMotionType(BodyRecord& record);
    void applyMassAndDamping(BodyRecord& record);

    static Vec3 velocity(const BodyRecord& record);
    static void setVelocity(BodyRecord& record, Vec3 v);
    static Vec3 angularVelocity(const BodyRecord& record);
    static void setAngularVelocity(BodyRecord& record, Vec3 w);
    static void addForce(BodyRecord& record, Vec3 f);
    static void addImpulse(BodyRecord& record, Vec3 j);

    void step(float seconds);
    /// Builds pending arrivals and pushes moved transforms into Bullet.
    void sync();

    void setGravity(Vec3 g);
    Vec3 gravity() const { return m_gravity; }
    void setMaxSubstep(float seconds) { m_maxSubstep = seconds > 0 ? seconds : m_maxSubstep; }
    float maxSubstep() const { return m_maxSubstep; }
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    bool raycast(Vec3 from, Vec3 to, const RayQuery& query, RayHit& hit);
    bool capsuleCast(Vec3 from, Vec3 to, float radius, float height, const RayQuery& query, RayHit& hit);
    size_t contactPairCount() const { return m_contacts.touchingPairs(); }

    // For modules built on Bullet beside this one (the vehicle).
    btDiscreteDynamicsWorld& dynamics() { return *m_dynamics; }
    BodyRecord* bodyRecord(const Rigidbody& body);
    /// Steps `action` with the body: it is in the Bullet world exactly while the body is.
    void attachAction(BodyRecord& record, btActionInterface& action);
    void detachAction(btActionInterface& action);
    /// Runs at every step once the world is in step with the objects, before Bullet moves anything;
    /// hooks run in the order of their keys.
    void setStepHook(uint64_t key, std::function<void(float seconds)> hook);
    void removeStepHook(uint64_t key) { m_stepHooks.erase(key); }

    /// Whether Bullet should look at this pair at all (the broadphase filter).
    bool mayTouch(const CollisionEntry& a, const CollisionEntry& b) const;

private:
    struct PairFilter;

    void flushArrivals();
    void pushTransforms();
    void pullTransforms();
    void collectContacts();
    void preSubstep();
    void deliverContacts();

    void buildBody(Rigidbody& body);
    void placeCollider(Collider& collider);
    void removeCollider(ColliderRecord& record);
    void removeBody(BodyRecord& record);
    void requeueSubtree(GameObject& object);
    Rigidbody* owningBody(const GameObject& object) const;
    void rebuildBodyShape(BodyRecord& record);
    void addToWorld(BodyRecord& record);
    void removeFromWorld(BodyRecord& record);
    void addToWorld(ColliderRecord& record);
    void removeFromWorld(ColliderRecord& record);
    btTransform objectPose(const GameObject& object, bool& ok) const;
    btTransform colliderPose(const ColliderRecord& record, const GameObject& object, bool& ok) const;
    btTransform localOnBody(const ColliderRecord& record, const GameObject& object, const BodyRecord& body) const;
    uint64_t relativeVersion(const GameObject& object, const BodyRecord& body) const;
    void reportBadPose(const GameObject& object);
    /// Wakes the sleeping bodies near this object: something they rest on or against is changing.
    void wakeAround(const btCollisionObject& object);
    void setSleepRule(BodyRecord& record);
    void park(BodyRecord& record);
    void park(ColliderRecord& record);

    World& m_world;
    std::unique_ptr<btDefaultCollisionConfiguration> m_config;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> m_triggerBoxes;
    std::unique_ptr<btDbvtBroadphase> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<PairFilter> m_filter;
    std::unique_ptr<btDiscreteDynamicsWorld> m_dynamics;

    std::vector<std::unique_ptr<ColliderRecord>> m_colliders;
    std::vector<std::unique_ptr<BodyRecord>> m_bodies;  ///< parents before children
    std::vector<uint64_t> m_arrivingBodies;             ///< component ids, built at the next sync
    std::vector<uint64_t> m_arrivingColliders;
    ContactTracker m_contacts;
    std::map<uint64_t, std::function<void(float)>> m_stepHooks;
    std::vector<ContactEvent> m_events;  ///< waiting for delivery; exits of departures queue here too
    bool m_delivering = false;
    uint32_t m_nextSerial = 1;
    Vec3 m_gravity{0, -9.81f, 0};
    float m_maxSubstep = 0.03f;
    std::array<uint32_t, 32> m_layerMasks;
};

}  // namespace rw::detail
