// Index of this file:
//   set-up and teardown
//   arrivals and departures of colliders and bodies
//   body shape, mass and motion type
//   the step: push transforms, sub-steps, pull transforms, contacts
//   queries and settings
#include "platform/physics/detail/physics_scene.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/detail/bullet_math.hpp"
#include "platform/physics/detail/query_callbacks.hpp"
#include "platform/physics/detail/trigger_boxes.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"

namespace rw::detail {

namespace {

// Bullet keeps manifold points up to 2 cm apart; closer than this counts as touching. Resting bodies sit a few
// millimetres into each other, so they keep touching from step to step.
constexpr btScalar kTouchDistance = 0.01f;
// Bullet multiplies the friction of the two objects in a contact, so a body on static ground gets
// 0.8 * 0.6 = 0.48 and two bodies against each other get 0.6 * 0.6 = 0.36. Changing either value
// shifts these products.
constexpr btScalar kStaticFriction = 0.8f;
constexpr btScalar kBodyFriction = 0.6f;
// Nothing in the game moves this fast; a body that does has been thrown by bad numbers and would soon be
// everywhere at once.
constexpr btScalar kRunawaySpeed = 1000;

// The user pointer is set in buildBody and placeCollider to the entry inside the record, so the
// result is valid only while that record lives. An object without one gives null.
const CollisionEntry* entryOf(const btCollisionObject* o) {
    return static_cast<const CollisionEntry*>(o->getUserPointer());
}

// Bullet scales the velocity by (1 - d)^dt each step; drag means a fall by e^-drag each second.
btScalar dampingFor(float perSecond) {
    // Written as a negated comparison so that NaN also lands here; zero, negative and infinite
    // drag all mean no damping.
    if (!(perSecond > 0) || !std::isfinite(perSecond)) return 0;
    // With d = 1 - e^-drag, Bullet's factor (1 - d)^dt becomes e^(-drag * dt). For drag 1, d is
    // about 0.632: after half a second about 0.607 of the speed is left and after a full second
    // about 0.368, whatever the sub-step length.
    return btScalar(1 - std::exp(-double(perSecond)));
}

// A quaternion and its negative are the same rotation, hence the absolute value of w. The origin
// test is on the squared length, so 1e-12 allows an offset of about 1e-6.
bool nearIdentity(const btTransform& t) {
    const btQuaternion q = t.getRotation();
    return t.getOrigin().length2() < 1e-12f && std::fabs(std::fabs(q.w()) - 1) < 1e-6f;
}

// A root object has depth 0 and its child 1. m_bodies is kept sorted by this number.
int depthOf(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

// The layer is later used as an index into m_layerMasks and as a shift count on 32-bit masks, so
// entries must hold only 0 to 31.
int checkedLayer(const GameObject& o) {
    const int layer = o.layer();
    if (layer >= 0 && layer < 32) return layer;
    log::error("physics: '{}' is on layer {}, outside 0 to 31; layer 0 is used", o.name(), layer);
    return 0;
}

}  // namespace

// Once a filter callback is set, Bullet asks it instead of comparing group and mask, which is why
// objects are all added with group 1 and mask -1. It is asked when a pair is first found, not on
// each step, so a change of the rules needs the refresh done in setLayersCollide.
struct PhysicsScene::PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const PhysicsScene& s) : scene(s) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = entryOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const auto* b = entryOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        return a && b && scene.mayTouch(*a, *b);
    }
    const PhysicsScene& scene;
};

// ---------------------------------------------------------------------------------------------------------
// set-up and teardown

PhysicsScene::PhysicsScene(World& world) : m_world(world) {
    // All bits set: at the start every layer meets every other, itself included.
    m_layerMasks.fill(0xffffffffu);
    m_config = std::make_unique<btDefaultCollisionConfiguration>();
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_config.get());
    // The stock box against box function is handed to the replacement, which is then registered in
    // its place. The dispatcher keeps only a raw pointer, so the member must hold the function for
    // as long as the dispatcher is used.
    m_triggerBoxes = makeTriggerBoxesCreateFunc(*m_config->getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE));
    m_dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, m_triggerBoxes.get());
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_filter = std::make_unique<PairFilter>(*this);
    m_dynamics = std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                           m_config.get());
    m_dynamics->setGravity(toBt(m_gravity));
    // Static colliders and triggers get new bounds only when their objects move, not on every sub-step.
    m_dynamics->setForceUpdateAllAabbs(false);
    m_dynamics->getPairCache()->setOverlapFilterCallback(m_filter.get());
    // The last argument picks the slot: true runs the callback before each internal step, false
    // after it. The two registrations therefore stand side by side, and both reach the scene
    // through the world user info, which must stay this scene.
    m_dynamics->setInternalTickCallback(
        [](btDynamicsWorld* w, btScalar) { static_cast<PhysicsScene*>(w->getWorldUserInfo())->preSubstep(); }, this,
        true);
    m_dynamics->setInternalTickCallback(
        [](btDynamicsWorld* w, btScalar) { static_cast<PhysicsScene*>(w->getWorldUserInfo())->collectContacts(); },
        this, false);
}

PhysicsScene::~PhysicsScene() {
    // Components normally leave first (the engine clears its objects before its systems); any still here
    // lose their link to the world that is going away.
    for (auto& b : m_bodies) {
        // This takes the object out directly, without park(), so no exit events are queued for a
        // scene that will not deliver them.
        removeFromWorld(*b);
        // The component is looked up by id first, because the stored pointer may outlive the
        // component.
        if (m_world.component(b->componentId)) b->component->m_record = nullptr;
    }
    for (auto& c : m_colliders) {
        removeFromWorld(*c);
        if (m_world.component(c->componentId)) c->component->m_record = nullptr;
    }
}

// Gives null when the engine has no PhysicsWorld, so callers have to test the result.
PhysicsScene* PhysicsScene::of(const Component& component) {
    PhysicsWorld* w = PhysicsWorld::of(component.engine());
    return w ? &w->scene() : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// arrivals and departures

void PhysicsScene::colliderEnabled(Collider& collider) { m_arrivingColliders.push_back(collider.id()); }

// A collider still waiting in the arrival queue has no record yet. Nothing needs doing for it
// here, since flushArrivals passes over components that are no longer active.
void PhysicsScene::colliderDisabled(Collider& collider) {
    if (collider.m_record) removeCollider(*collider.m_record);
}

// Only the id is queued, and the body is built at the next flush. Fields set between enabling and
// that flush are thus still read, and a component destroyed in the meantime is simply not found.
void PhysicsScene::bodyEnabled(Rigidbody& body) { m_arrivingBodies.push_back(body.id()); }

void PhysicsScene::bodyDisabled(Rigidbody& body) {
    if (body.m_record) removeBody(*body.m_record);
}

// Bodies come first, because owningBody sees only bodies that have a record and because buildBody
// queues the colliders below it, which the second half then places in the same flush. Shapes are
// built last, so a body that gains ten parts is put together once.
void PhysicsScene::flushArrivals() {
    auto sortedUnique = [](std::vector<uint64_t>& ids) {
        // Sorting by id makes the build order, and with it the serials, independent of the order
        // in which components were enabled. Duplicates go too: 7, 3, 7 becomes 3, 7.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    };
    if (!m_arrivingBodies.empty()) {
        std::vector<uint64_t> ids;
        ids.swap(m_arrivingBodies);
        sortedUnique(ids);
        for (uint64_t id : ids) {
            auto* rb = static_cast<Rigidbody*>(m_world.component(id));
            if (rb && rb->isActiveAndEnabled() && !rb->m_record) buildBody(*rb);
        }
    }
    if (!m_arrivingColliders.empty()) {
        std::vector<uint64_t> ids;
        ids.swap(m_arrivingColliders);
        sortedUnique(ids);
        for (uint64_t id : ids) {
            auto* c = static_cast<Collider*>(m_world.component(id));
            // Unlike a body, a collider that already has a record is not skipped: placeCollider
            // replaces the old record. A change of owner or scale works by queueing the collider
            // again.
            if (c && c->isActiveAndEnabled()) placeCollider(*c);
        }
    }
    for (auto& b : m_bodies)
        if (b->shapeDirty) rebuildBodyShape(*b);
}

// Walks from the object up to the root and takes the nearest Rigidbody that has a record. One that
// is disabled or not yet built is passed over, so the collider goes to a body further up or
// becomes static.
Rigidbody* PhysicsScene::owningBody(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto* rb = o->getComponent<Rigidbody>();
        if (rb && rb->m_record) return rb;
    }
    return nullptr;
}

// Queues the active colliders whose nearest body may just have changed. A body below that is not
// built yet does not stop the walk; when it is built it queues its own subtree again, and the
// duplicates are dropped in the flush.
void PhysicsScene::requeueSubtree(GameObject& object) {
    for (const auto& c : object.components())
        if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->isActiveAndEnabled())
            m_arrivingColliders.push_back(collider->id());
    for (ObjectRef ref : object.children()) {
        GameObject* child = m_world.get(ref);
        if (!child) continue;
        const auto* rb = child->getComponent<Rigidbody>();
        if (rb && rb->m_record) continue;  // that subtree belongs to its own body
        requeueSubtree(*child);
    }
}

// Prepares the record but does not add the body to the world. It starts with the empty shape and a
// mass of 1; marking the shape dirty makes the end of flushArrivals give it the real shape and
// mass and add it.
void PhysicsScene::buildBody(Rigidbody& rb) {
    GameObject& o = rb.gameObject();
    auto rec = std::make_unique<BodyRecord>();
    BodyRecord& r = *rec;
    r.component = &rb;
    r.componentId = rb.id();
    r.object = o.ref();
    r.entry.serial = m_nextSerial++;
    r.entry.kind = EntryKind::Body;
    r.entry.owner = o.ref();
    r.entry.layer = checkedLayer(o);
    // The record sits on the heap, so this pointer and the user pointer stay good when m_bodies
    // shifts its elements.
    r.entry.body = &r;
    r.kinematic = rb.isKinematic;
    r.depth = depthOf(o);
    // The field is in the object's space, so it is scaled: (0, 1, 0) at scale 2 lies 2 units above
    // the origin. Bullet places a body by its centre of mass, so body poses are the object's pose
    // times this offset, and pullTransforms undoes it.
    Vec3 com = rb.centerOfMass * o.lossyScale();
    if (!finite(com)) {
        log::error("physics: Rigidbody on '{}': centre of mass is not a number; the origin is used", o.name());
        com = Vec3(0);
    }
    r.centerOfMass.setOrigin(toBt(com));
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &r.empty);
    info.m_friction = kBodyFriction;
    r.body = std::make_unique<btRigidBody>(info);
    r.body->setUserPointer(&r.entry);
    if (r.kinematic) r.body->setCollisionFlags(r.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    bool ok = true;
    const btTransform pose = objectPose(o, ok) * r.centerOfMass;
    r.seenVersion = o.transformVersion();
    if (ok) {
        r.body->setWorldTransform(pose);
        r.body->setInterpolationWorldTransform(pose);
        r.lastGood = pose;
    } else {
        reportBadPose(o);
    }
    // Velocities waiting on the component are handed over once and then cleared, so that building
    // the body again later does not bring them back. A kinematic body drops them.
    if (!r.kinematic) {
        r.body->setLinearVelocity(toBt(rb.m_pendingVelocity));
        r.body->setAngularVelocity(toBt(rb.m_pendingAngularVelocity));
    }
    rb.m_pendingVelocity = rb.m_pendingAngularVelocity = Vec3(0);
    r.shapeDirty = true;
    rb.m_record = &r;
    // Parents before children, so a body written after the step never moves one written before it.
    auto at = std::upper_bound(m_bodies.begin(), m_bodies.end(), r.depth,
                               [](int depth, const std::unique_ptr<BodyRecord>& b) { return depth < b->depth; });
    // The upper bound puts a body after those of equal depth: adding depth 1 to 0, 1, 1, 2 inserts
    // it at index 3.
    m_bodies.insert(at, std::move(rec));
    // Colliders below that were static or belonged to a body higher up have to move over to this
    // one.
    requeueSubtree(o);
}

void PhysicsScene::placeCollider(Collider& c) {
    // The old record goes before the new shape is built. If the shape then fails, the collider has
    // no record and stays out until it is queued again.
    if (c.m_record) removeCollider(*c.m_record);
    GameObject& o = c.gameObject();
    Rigidbody* rb = owningBody(o);
    BodyRecord* body = rb ? rb->m_record : nullptr;
    const Vec3 scale = o.lossyScale();
    Result<std::unique_ptr<BuiltShape>> shape = buildShape(c.shapeDesc(), scale, body != nullptr);
    if (!shape) {
        log::error("physics: {} on '{}': {}; the collider is left out", c.type().name, o.name(), shape.error());
        return;
    }
    auto rec = std::make_unique<ColliderRecord>();
    ColliderRecord& r = *rec;
    r.component = &c;
    r.componentId = c.id();
    r.object = o.ref();
    r.shape = std::move(*shape);
    r.builtScale = scale;
    r.body = body;
    // A solid collider under a body gets no Bullet object of its own; its shape is merged into the
    // body, and contacts are reported through the body's entry. A trigger under a body keeps its
    // own object and is listed as a rider, and a solid collider with no body is static.
    if (body && !c.isTrigger) {
        r.placement = ColliderRecord::Placement::Part;
        r.local = localOnBody(r, o, *body);
        r.seenVersion = relativeVersion(o, *body);
        body->parts.push_back(&r);
        body->shapeDirty = true;
    } else {
        r.placement = c.isTrigger ? ColliderRecord::Placement::Trigger : ColliderRecord::Placement::Static;
        r.entry.serial = m_nextSerial++;
        r.entry.kind = c.isTrigger ? EntryKind::Trigger : EntryKind::Static;
        r.entry.owner = o.ref();
        r.entry.layer = checkedLayer(o);
        r.entry.body = body;
        r.object3d = std::make_unique<btCollisionObject>();
        r.object3d->setCollisionShape(r.shape->shape.get());
        r.object3d->setUserPointer(&r.entry);
        r.object3d->setFriction(kStaticFriction);
        // A collider under a body is marked kinematic because code moves it, not the solver. The
        // no-response flag lets contact points be found for a trigger without pushing anything.
        int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        r.object3d->setCollisionFlags(flags);
        // A free collider is looked at only when something active meets it; one riding a body is active itself.
        r.object3d->forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        bool ok = true;
        if (body) {
            r.local = localOnBody(r, o, *body);
            r.seenVersion = relativeVersion(o, *body);
            r.object3d->setWorldTransform(body->body->getWorldTransform() * r.local);
            body->riders.push_back(&r);
        } else {
            r.object3d->setWorldTransform(colliderPose(r, o, ok));
            r.seenVersion = o.transformVersion();
        }
        if (ok)
            addToWorld(r);
        else
            reportBadPose(o);
    }
    c.m_record = &r;
    m_colliders.push_back(std::move(rec));
}

// A part has no entry of its own in the contact tracker, so only the body's shape changes. A
// trigger or static collider goes through park, which ends its pairs. A null body means the body
// itself is leaving, and its lists are left alone.
void PhysicsScene::removeCollider(ColliderRecord& r) {
    if (r.placement == ColliderRecord::Placement::Part) {
        if (r.body) {
            std::erase(r.body->parts, &r);
            // The body's shape still points at this one: rebuild it before the shape goes.
            rebuildBodyShape(*r.body);
        }
    } else {
        park(r);
        if (r.body) std::erase(r.body->riders, &r);
    }
    r.component->m_record = nullptr;
    // Erasing destroys the record that r refers to, so this comes last, and callers must fetch
    // what they still need from it beforehand.
    auto it = std::find_if(m_colliders.begin(), m_colliders.end(), [&](const auto& p) { return p.get() == &r; });
    m_colliders.erase(it);
}

// The order matters: park needs the action list to take the actions out of the world, and the body
// must let go of its shape before the compound and the part shapes are destroyed.
void PhysicsScene::removeBody(BodyRecord& r) {
    park(r);
    r.actions.clear();
    r.body->setCollisionShape(&r.empty);  // before the parts and their shapes go
    r.compound.reset();
    // Its colliders become static, or join a body further up, at the next step.
    const std::vector<ColliderRecord*> carried = [&] {
        std::vector<ColliderRecord*> all = r.parts;
        all.insert(all.end(), r.riders.begin(), r.riders.end());
        return all;
    }();
    for (ColliderRecord* c : carried) {
        Collider* component = c->component;
        // With the link cut, removeCollider neither edits the lists of the dying body nor rebuilds
        // its shape for each part that leaves.
        c->body = nullptr;
        removeCollider(*c);
        m_arrivingColliders.push_back(component->id());
    }
    r.component->m_record = nullptr;
    auto it = std::find_if(m_bodies.begin(), m_bodies.end(), [&](const auto& p) { return p.get() == &r; });
    m_bodies.erase(it);
}

// Ends the contacts before leaving the world, while the entry is still valid. The exits wait in
// m_events until deliverContacts reaches them. The record survives, so pushTransforms can add the
// body again once its pose is a number.
void PhysicsScene::park(BodyRecord& r) {
    m_contacts.forget(r.entry, m_world, m_events);
    removeFromWorld(r);
}

void PhysicsScene::park(ColliderRecord& r) {
    m_contacts.forget(r.entry, m_world, m_events);
    removeFromWorld(r);
}

// Actions are added together with the body and removed with it, because a shape rebuild takes the
// body out and puts it back. The inWorld flag makes repeated calls harmless to the world's lists.
void PhysicsScene::addToWorld(BodyRecord& r) {
    if (r.inWorld) return;
    m_dynamics->addRigidBody(r.body.get(), 1, -1);
    setSleepRule(r);
    for (btActionInterface* a : r.actions) m_dynamics->addAction(a);
    r.inWorld = true;
}

// The state is forced because Bullet's plain setter refuses to leave DISABLE_DEACTIVATION. That
// matters when the last action is detached and the body may sleep again.
void PhysicsScene::setSleepRule(BodyRecord& r) {
    // A resting dynamic body sleeps until something wakes it. Kinematic bodies and bodies driven by an action
    // (a vehicle) never do: Bullet wakes what an awake kinematic body touches, and a vehicle must keep its
    // springs working.
    if (r.kinematic || !r.actions.empty())
        r.body->forceActivationState(DISABLE_DEACTIVATION);
    else
        r.body->forceActivationState(ACTIVE_TAG);
    // Also resets the time the body has been at rest, so it does not fall asleep again at once.
    r.body->activate(true);
}

void PhysicsScene::removeFromWorld(BodyRecord& r) {
    if (!r.inWorld) return;
    // Done while the body is still in place: a sleeping stack resting on it would otherwise stay
    // hanging in the air.
    wakeAround(*r.body);
    for (btActionInterface* a : r.actions) m_dynamics->removeAction(a);
    m_dynamics->removeRigidBody(r.body.get());
    r.inWorld = false;
}

void PhysicsScene::addToWorld(ColliderRecord& r) {
    if (r.inWorld || !r.object3d) return;
    m_dynamics->addCollisionObject(r.object3d.get(), 1, -1);
    r.inWorld = true;
    // A sleeping body would not notice a collider that appears inside or beside it, so its
    // surroundings are woken once the collider is in.
    wakeAround(*r.object3d);
}

void PhysicsScene::removeFromWorld(ColliderRecord& r) {
    if (!r.inWorld) return;
    wakeAround(*r.object3d);
    m_dynamics->removeCollisionObject(r.object3d.get());
    r.inWorld = false;
}

// Wakes sleeping dynamic bodies whose broadphase bounds meet the object's box, grown by 0.05 on
// each side: a box 1 wide is tested as 1.1. The box follows the transform at the time of the call,
// so a move needs one call before it and, for static colliders and free triggers, one after.
void PhysicsScene::wakeAround(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (body && !body->isStaticOrKinematicObject() && !body->isActive()) body->activate(true);
            return true;
        }
    } waker;
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    m_broadphase->aabbTest(lo - margin, hi + margin, waker);
}

// ---------------------------------------------------------------------------------------------------------
// body shape, mass and motion type

void PhysicsScene::rebuildBodyShape(BodyRecord& r) {
    // The body leaves the world while its shape and mass change. Its removal and return also wake
    // what rests on it and carry its actions along.
    const bool wasIn = r.inWorld;
    removeFromWorld(r);
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = &r.empty;
    // A lone part that sits exactly on the body's frame is used directly, which spares a compound.
    // With a centre of 0.5 the same part would need a compound with one child to hold the offset.
    if (r.parts.size() == 1 && nearIdentity(r.parts[0]->local * r.parts[0]->shape->offset)) {
        shape = r.parts[0]->shape->shape.get();
    } else if (!r.parts.empty()) {
        compound = std::make_unique<btCompoundShape>();
        for (ColliderRecord* p : r.parts) compound->addChildShape(p->local * p->shape->offset, p->shape->shape.get());
        shape = compound.get();
    }
    r.body->setCollisionShape(shape);
    // The body already has the new shape here, so the old compound, destroyed by this assignment,
    // is no longer in use.
    r.compound = std::move(compound);
    r.shapeDirty = false;
    applyMassAndDamping(r);
    // A body that was out joins the world only if its object has a valid pose; otherwise
    // pushTransforms adds it when the pose becomes valid. A body that was in goes back in any
    // case.
    GameObject* o = m_world.get(r.object);
    bool ok = true;
    if (o) objectPose(*o, ok);
    if (wasIn || ok) addToWorld(r);
}

void PhysicsScene::applyMassAndDamping(BodyRecord& r) {
    Rigidbody& rb = *r.component;
    btRigidBody& body = *r.body;
    float mass = rb.mass;
    // Negated so that NaN is caught as well as zero and negative mass; infinity has its own test.
    if (!(mass > 0) || !std::isfinite(mass)) {
        log::error("physics: Rigidbody on '{}': mass {} is not positive; 1 kg is used", rb.gameObject().name(), mass);
        mass = 1;
    }
    btVector3 inertia(0, 0, 0);
    if (!r.kinematic) {
        // For a solid ball the inertia is 2/5 of mass times radius squared, so 10 kg at radius 1
        // gives 4 on each axis. Left at zero, the body would not turn under torque.
        if (body.getCollisionShape() == &r.empty)
            inertia = btVector3(1, 1, 1) * btScalar(0.4f * mass);  // a body with no solid shape spins as a 1 m ball
        else
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    }
    body.setMassProps(r.kinematic ? 0 : mass, inertia);
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;  // setMassProps(0) marks static
    flags = r.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // Changing the mass sets the inertia in the body's own axes; the tensor in world axes has to
    // be worked out again from it and the current rotation.
    body.updateInertiaTensor();
    body.setAngularFactor(rb.freezeRotation ? 0 : 1);
    body.setDamping(dampingFor(rb.drag), dampingFor(rb.angularDrag));
    // The flag is needed besides the zero gravity, because addRigidBody gives world gravity to a
    // body without it, and each rebuild adds the body anew.
    if (rb.useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(toBt(m_gravity));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

// Does nothing if the field agrees with the record. Otherwise the body goes out and back in
// through addToWorld, which also sets the sleep rule for the new motion type.
void PhysicsScene::applyMotionType(BodyRecord& r) {
    const bool kinematic = r.component->isKinematic;
    if (kinematic == r.kinematic) return;
    const bool wasIn = r.inWorld;
    removeFromWorld(r);
    r.kinematic = kinematic;
    applyMassAndDamping(r);
    // Frozen or released, the body starts from rest where its object stands.
    r.body->setLinearVelocity(btVector3(0, 0, 0));
    r.body->setAngularVelocity(btVector3(0, 0, 0));
    r.body->clearForces();
    r.force.setZero();
    if (GameObject* o = m_world.get(r.object)) {
        bool ok = true;
        const btTransform pose = objectPose(*o, ok) * r.centerOfMass;
        if (ok) {
            r.body->setWorldTransform(pose);
            r.body->setInterpolationWorldTransform(pose);
            r.lastGood = pose;
        }
        r.seenVersion = o->transformVersion();
    }
    if (wasIn) addToWorld(r);
}

// A kinematic body reports zero here even while its object is being moved.
Vec3 PhysicsScene::velocity(const BodyRecord& r) {
    return r.kinematic ? Vec3(0) : toRw(r.body->getLinearVelocity());
}

void PhysicsScene::setVelocity(BodyRecord& r, Vec3 v) {
    // A vector that is not a number is ignored and the old velocity stays, so one bad value cannot
    // spread through the solver.
    if (r.kinematic || !finite(v)) return;
    r.body->setLinearVelocity(toBt(v));
    r.body->activate(true);
}

Vec3 PhysicsScene::angularVelocity(const BodyRecord& r) {
    return r.kinematic ? Vec3(0) : toRw(r.body->getAngularVelocity());
}

void PhysicsScene::setAngularVelocity(BodyRecord& r, Vec3 w) {
    if (r.kinematic || !finite(w)) return;
    r.body->setAngularVelocity(toBt(w) * r.body->getAngularFactor());  // a frozen rotation stays frozen
    r.body->activate(true);
}

// Only adds to a sum that preSubstep applies in each sub-step and step() clears at the end.
// Several calls between two steps add up. A kinematic body may collect a sum, but it is not
// applied.
void PhysicsScene::addForce(BodyRecord& r, Vec3 f) {
    if (!finite(f)) return;
    r.force += toBt(f);
    r.body->activate(true);
}

// Acts at once on the velocity, by impulse over mass: 10 on a 2 kg body adds 5 m/s, however long
// the next step is.
void PhysicsScene::addImpulse(BodyRecord& r, Vec3 j) {
    if (r.kinematic || !finite(j)) return;
    r.body->applyCentralImpulse(toBt(j));
    r.body->activate(true);
}

// ---------------------------------------------------------------------------------------------------------
// the step

void PhysicsScene::sync() {
    // Arrivals come first so that the transform pass finds every record. Colliders that the pass
    // queues because of a new scale wait for the next flush.
    flushArrivals();
    pushTransforms();
}

void PhysicsScene::step(float seconds) {
    // Zero, negative and NaN times leave everything untouched, so gathered forces and events wait
    // for the next real step.
    if (!(seconds > 0)) return;
    sync();
    for (const auto& [key, hook] : m_stepHooks) hook(seconds);  // hooks run no game code: the map stays as it is
    // The small subtraction keeps rounding from adding a sub-step. With a limit of 0.01, for
    // example, 0.02 gives a ceiling of 1.9999, so 2, while 0.025 gives 3 sub-steps of about 0.0083
    // each.
    const int substeps = std::max(1, int(std::ceil(seconds / m_maxSubstep - 1e-4f)));
    const btScalar h = seconds / btScalar(substeps);
    // With a maximum of 0 sub-steps Bullet simulates exactly h in a single internal step, with no
    // leftover time and no interpolation. Each tick callback therefore runs once per pass of this
    // loop.
    for (int i = 0; i < substeps; ++i) m_dynamics->stepSimulation(h, 0, h);
    for (auto& b : m_bodies) b->force.setZero();
    pullTransforms();
    deliverContacts();
}

// Overwrites ok instead of combining it with an earlier value, and gives the identity on failure,
// so the result must not be used when ok is false.
btTransform PhysicsScene::objectPose(const GameObject& o, bool& ok) const {
    const Vec3 p = o.position();
    const Quat q = o.rotation();
    ok = finite(p) && finite(q);
    return ok ? toBt(p, q) : btTransform::getIdentity();
}

btTransform PhysicsScene::colliderPose(const ColliderRecord& r, const GameObject& o, bool& ok) const {
    const btTransform center(btQuaternion::getIdentity(), toBt(r.component->center * o.lossyScale()));
    const btTransform pose = objectPose(o, ok) * center * r.shape->offset;
    // Tested again because the collider's centre may hold a bad number even when the object's pose
    // does not.
    ok = ok && finite(pose);
    return pose;
}

btTransform PhysicsScene::localOnBody(const ColliderRecord& r, const GameObject& o, const BodyRecord& body) const {
    bool ok = true;
    const btTransform collider = colliderPose(r, o, ok);
    const GameObject* bodyObject = m_world.get(body.object);
    bool bodyOk = true;
    const btTransform frame = (bodyObject ? objectPose(*bodyObject, bodyOk) : btTransform::getIdentity()) * body.centerOfMass;
    if (!ok || !bodyOk) return r.shape->offset;
    return frame.inverse() * collider * r.shape->offset.inverse();
}

// Moving a body also moves the versions of the objects below it, so the difference tells whether
// an object moved against its body. Versions 12 and 9 give 3, and still 3 at 13 and 10; if only
// the object then moves, 14 and 10 give 4. The subtraction may wrap, which is fine as values are
// only compared for equality.
uint64_t PhysicsScene::relativeVersion(const GameObject& o, const BodyRecord& body) const {
    const GameObject* bodyObject = m_world.get(body.object);
    return o.transformVersion() - (bodyObject ? bodyObject->transformVersion() : 0);
}

void PhysicsScene::reportBadPose(const GameObject& o) {
    log::error("physics: '{}' has a position or rotation that is not a number; it stays out of the physics until "
               "it has one",
               o.name());
}

// Carries changes made to objects into Bullet, and does work only where a version differs from the
// one last seen. pullTransforms stores the versions its own writes cause, so the simulation's
// results do not come back here as moves from outside.
void PhysicsScene::pushTransforms() {
    for (auto& bp : m_bodies) {
        BodyRecord& b = *bp;
        GameObject* o = m_world.get(b.object);
        if (!o) continue;
        const uint64_t v = o->transformVersion();
        if (v != b.seenVersion) {
            // Stored before the pose is checked, so a bad pose is reported once per change and not
            // on every step.
            b.seenVersion = v;
            bool ok = true;
            const btTransform pose = objectPose(*o, ok) * b.centerOfMass;
            if (!ok) {
                reportBadPose(*o);
                park(b);
                continue;
            }
            if (b.inWorld) wakeAround(*b.body);  // whatever rested on it, where it was
            b.body->setWorldTransform(pose);
            // Both transforms are set alike so that Bullet does not take the jump for motion and
            // derive a velocity from it.
            b.body->setInterpolationWorldTransform(pose);
            b.body->activate(true);
            b.lastGood = pose;
            // Bullet's refresh of all bounds is switched off in the constructor, so a moved object
            // has its bounds updated by hand. A parked body returns here, unless its shape is
            // dirty; then the rebuild further down adds it.
            if (b.inWorld)
                m_dynamics->updateSingleAabb(b.body.get());
            else if (!b.shapeDirty)
                addToWorld(b);
        }
        for (ColliderRecord* p : b.parts) {
            GameObject* po = m_world.get(p->object);
            // A part whose object is gone counts as unchanged, so po is not null past the next
            // test.
            const uint64_t rel = po ? relativeVersion(*po, b) : p->seenVersion;
            if (rel == p->seenVersion) continue;
            p->seenVersion = rel;
            // The scale is built into the shape, so a new one needs a new shape. The collider is
            // queued and not replaced on the spot, because that would change the list being
            // walked.
            if (po->lossyScale() != p->builtScale) {
                m_arrivingColliders.push_back(p->component->id());
                continue;
            }
            p->local = localOnBody(*p, *po, b);
            b.shapeDirty = true;
        }
        for (ColliderRecord* r : b.riders) {
            GameObject* ro = m_world.get(r->object);
            const uint64_t rel = ro ? relativeVersion(*ro, b) : r->seenVersion;
            if (rel == r->seenVersion) continue;
            r->seenVersion = rel;
            r->local = localOnBody(*r, *ro, b);
        }
        // Comes after the walk over the parts, so several moved parts cost one rebuild.
        if (b.shapeDirty) rebuildBodyShape(b);
    }
    for (auto& cp : m_colliders) {
        ColliderRecord& c = *cp;
        // Parts and riders were handled with their bodies above; only colliders without a body
        // follow their own object here.
        if (c.placement == ColliderRecord::Placement::Part || c.body) continue;
        GameObject* o = m_world.get(c.object);
        if (!o) continue;
        const uint64_t v = o->transformVersion();
        if (v == c.seenVersion) continue;
        c.seenVersion = v;
        if (o->lossyScale() != c.builtScale) {
            m_arrivingColliders.push_back(c.component->id());
            continue;
        }
        bool ok = true;
        const btTransform pose = colliderPose(c, *o, ok);
        if (!ok) {
            reportBadPose(*o);
            park(c);
            continue;
        }
        if (c.inWorld) wakeAround(*c.object3d);  // what rested on it where it was
        c.object3d->setWorldTransform(pose);
        if (c.inWorld) {
            m_dynamics->updateSingleAabb(c.object3d.get());
            wakeAround(*c.object3d);  // and what it moves into
        } else {
            addToWorld(c);
        }
    }
}

void PhysicsScene::preSubstep() {
    for (auto& b : m_bodies) {
        if (!b->inWorld) continue;
        // Bullet clears forces at the end of each stepSimulation call, so the sum is applied anew
        // in each sub-step and acts over the whole step: 10 N over 4 sub-steps of 0.005 s gives
        // 0.2 N s.
        if (!b->kinematic && !b->force.isZero()) b->body->applyCentralForce(b->force);
        for (ColliderRecord* r : b->riders) r->object3d->setWorldTransform(b->body->getWorldTransform() * r->local);
    }
}

void PhysicsScene::pullTransforms() {
    for (auto& bp : m_bodies) {
        BodyRecord& b = *bp;
        if (!b.inWorld || b.kinematic || !b.body->isActive()) continue;  // asleep: where it was
        GameObject* o = m_world.get(b.object);
        if (!o) continue;
        btTransform t = b.body->getWorldTransform();
        const btVector3 v = b.body->getLinearVelocity();
        // The speed is compared squared and negated, so NaN and a speed of exactly 1000, such as
        // (600, 800, 0), both count as running away.
        if (!finite(t) || !finite(toRw(v)) || !finite(toRw(b.body->getAngularVelocity())) ||
            !(v.length2() < kRunawaySpeed * kRunawaySpeed)) {
            log::error("physics: the body of '{}' ran away (faster than {} m/s or no number at all); it is put back "
                       "at rest where it was",
                       o->name(), kRunawaySpeed);
            // This is the pose from the last step that passed the test, or from the last valid
            // move of the object, whichever came later.
            t = b.lastGood;
            b.body->setWorldTransform(t);
            b.body->setInterpolationWorldTransform(t);
            b.body->setLinearVelocity(btVector3(0, 0, 0));
            b.body->setAngularVelocity(btVector3(0, 0, 0));
        }
        b.lastGood = t;
        // Takes the centre of mass back out: with an offset of (0, 1, 0) and no rotation, a body
        // at height 5 puts its object at height 4.
        const btTransform objectFrame = t * b.centerOfMass.inverse();
        o->setPosition(toRw(objectFrame.getOrigin()));
        o->setRotation(toRw(objectFrame.getRotation()));
    }
    // Versions are read once every body has been written: writing a parent moves its children's versions.
    for (auto& b : m_bodies)
        if (b->inWorld && !b->kinematic)
            if (GameObject* o = m_world.get(b->object)) b->seenVersion = o->transformVersion();
}

// Runs after each sub-step, so a touch in any one of them counts for the whole step, even if the
// pair has parted again by its end.
void PhysicsScene::collectContacts() {
    const int manifolds = m_dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
        int deepest = -1;
        // The search starts at the limit, so points further apart are never chosen. Overlap is a
        // negative distance: from 0.015, -0.002 and 0.004 the second is taken, while a manifold
        // holding only 0.015 is skipped.
        btScalar depth = kTouchDistance;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btScalar d = m->getContactPoint(k).getDistance();
            if (d < depth) {
                depth = d;
                deepest = k;
            }
        }
        if (deepest < 0) continue;
        const CollisionEntry* a = entryOf(m->getBody0());
        const CollisionEntry* b = entryOf(m->getBody1());
        if (!a || !b) continue;
        const btManifoldPoint& p = m->getContactPoint(deepest);
        // Bullet's normal points from the second body towards the first, which is the direction
        // touch() expects for a and b in this order.
        m_contacts.touch(*a, *b, toRw(p.getPositionWorldOnB()), toRw(p.m_normalWorldOnB));
    }
}

void PhysicsScene::deliverContacts() {
    m_contacts.finishStep(m_world, m_events);
    // If a callback leads back here, the inner call returns at once and its events stay in
    // m_events, where the loop of the outer call reaches them in order.
    if (m_delivering) return;
    m_delivering = true;
    // Index loop over a copy of each event: callbacks may deactivate objects, which queues more exits here.
    for (size_t i = 0; i < m_events.size(); ++i) {
        const ContactEvent e = m_events[i];
        m_world.dispatchContact(e.target, e.kind, e.contact);
    }
    m_events.clear();
    m_delivering = false;
}

// ---------------------------------------------------------------------------------------------------------
// queries and settings

bool PhysicsScene::mayTouch(const CollisionEntry& a, const CollisionEntry& b) const {
    // One lookup is enough because setLayersCollide keeps the masks symmetric.
    if (!(m_layerMasks[size_t(a.layer)] & (1u << b.layer))) return false;
    if (a.body && a.body == b.body) return false;  // the parts and riders of one body never meet
    // A trigger pair needs one side that counts as moving, while a solid pair needs one that
    // counts as dynamic, since otherwise there is nothing for the contact to push.
    if (a.kind == EntryKind::Trigger || b.kind == EntryKind::Trigger) return a.moving() || b.moving();
    return a.dynamic() || b.dynamic();
}

void PhysicsScene::setGravity(Vec3 g) {
    if (!finite(g)) return;
    // Kept here too because applyMassAndDamping gives it to bodies whenever their mass or shape is
    // set up again.
    m_gravity = g;
    m_dynamics->setGravity(toBt(g));
    for (auto& b : m_bodies) b->body->activate(true);
}

void PhysicsScene::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        log::error("physics: layers {} and {}: layers are 0 to 31", a, b);
        return;
    }
    auto set = [&](int x, int y) {
        // For layers 3 and 5 the two calls change bit 5 of mask 3 and bit 3 of mask 5. The shifted
        // 1 is unsigned so that layer 31 works as well.
        m_layerMasks[size_t(x)] = collide ? m_layerMasks[size_t(x)] | (1u << y) : m_layerMasks[size_t(x)] & ~(1u << y);
    };
    set(a, b);
    set(b, a);
    // Pairs already found were let through by the old rule; look at every object again.
    btCollisionObjectArray& objects = m_dynamics->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        // Makes the broadphase drop the object's pairs and find them again, which asks the filter
        // anew.
        m_dynamics->refreshBroadphaseProxy(objects[i]);
        objects[i]->activate(true);
    }
}

bool PhysicsScene::layersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (m_layerMasks[size_t(a)] >> b) & 1u;
}

bool PhysicsScene::raycast(Vec3 from, Vec3 to, const RayQuery& query, RayHit& hit) {
    // Equal end points give no direction to search in. As with any miss, hit is left unchanged.
    if (!finite(from) || !finite(to) || from == to) return false;
    // Colliders enabled since the last step are taken in, so they can be hit at once. Transforms
    // are not pushed here, so an object moved since the last sync is met where Bullet last had it.
    flushArrivals();
    ClosestRay ray;
    if (!closestRay(*m_dynamics, toBt(from), toBt(to), query, ray)) return false;
    hit.point = toRw(ray.point);
    hit.normal = toRw(ray.normal);
    // The fraction runs from 0 to 1 along the ray: 0.25 on a ray 10 long is a distance of 2.5.
    hit.distance = glm::length(to - from) * float(ray.fraction);
    // For a solid collider under a body the entry is the body's, so this gives the object with the
    // Rigidbody, not the one with the collider.
    hit.object = entryOf(ray.object)->owner;
    return true;
}

bool PhysicsScene::capsuleCast(Vec3 from, Vec3 to, float radius, float height, const RayQuery& query, RayHit& hit) {
    if (!finite(from) || !finite(to) || from == to || !(radius > 0) || !(height > 0)) return false;
    flushArrivals();
    // Bullet's capsule height is the distance between the centres of the two caps. Height 2 with
    // radius 0.5 gives 1; height 0.8 would give -0.2, so it is held at 0 and the shape is a ball
    // of radius 0.5.
    btCapsuleShape shape(radius, std::max(0.f, height - 2 * radius));
    QuerySweepCallback cb(toBt(from), toBt(to), query);
    const btTransform start(btQuaternion::getIdentity(), toBt(from));
    const btTransform end(btQuaternion::getIdentity(), toBt(to));
    m_dynamics->convexSweepTest(&shape, start, end, cb);
    if (!cb.hasHit()) return false;
    hit.point = toRw(cb.m_hitPointWorld);
    hit.normal = glm::normalize(toRw(cb.m_hitNormalWorld));
    // This is how far the centre of the capsule travels before it touches, not the distance from
    // the start to the hit point.
    hit.distance = glm::length(to - from) * float(cb.m_closestHitFraction);
    hit.object = entryOf(cb.m_hitCollisionObject)->owner;
    return true;
}

// A body enabled since the last step has no record yet, so it is built on demand. The result is
// still null if the component is not active.
BodyRecord* PhysicsScene::bodyRecord(const Rigidbody& body) {
    if (!body.m_record) flushArrivals();
    return body.m_record;
}

// The scene keeps a raw pointer, so the action has to be detached before it is destroyed. For a
// body outside the world, addToWorld adds the action later.
void PhysicsScene::attachAction(BodyRecord& r, btActionInterface& action) {
    r.actions.push_back(&action);
    if (!r.inWorld) return;
    m_dynamics->addAction(&action);
    setSleepRule(r);
}

// Setting a hook for a key already in use replaces the old one. Hooks run in key order, after the
// objects are synced and before the first sub-step.
void PhysicsScene::setStepHook(uint64_t key, std::function<void(float)> hook) { m_stepHooks[key] = std::move(hook); }

// The caller need not know the body. An action that is not listed, for instance because removeBody
// already cleared the list, is ignored.
void PhysicsScene::detachAction(btActionInterface& action) {
    for (auto& b : m_bodies) {
        auto it = std::find(b->actions.begin(), b->actions.end(), &action);
        if (it == b->actions.end()) continue;
        b->actions.erase(it);
        if (!b->inWorld) return;
        m_dynamics->removeAction(&action);
        // With its last action gone, a dynamic body may sleep again.
        setSleepRule(*b);
        return;
    }
}

}  // namespace rw::detail
