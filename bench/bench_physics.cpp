// Step cost of a play-like world — a ground slab (120 m or 1 km across, the benchmark's argument) and 199
// static boxes, 30 trigger zones, one truck on
// sprung wheels driving circles through the zones, 10 crates — through the engine's physics layer, and the
// same world built and stepped with Bullet calls alone: the same sub-steps, a vehicle ray that skips its own
// chassis and the triggers, and a scan of the contact manifolds, which any game needs to hear its contacts.
// Resting bodies sleep in the engine's layer; the raw world is also built other ways, for what each choice
// costs: bodies that never sleep, the statics merged into one compound, sweep and prune, the zones as ghost
// objects, one sub-step. On the 1 km slab Bullet's own ray test against a box is slow as well as inexact; the
// engine's layer cuts boxes exactly.
#include <benchmark/benchmark.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace {

constexpr float kStep = 0.03f;
constexpr int kSubsteps = 2;
// 100 steps of 0.03 s make 3 simulated seconds, longer than the two seconds of stillness Bullet by
// default asks for before a body may sleep.
constexpr int kWarmUp = 100;

struct Box {
    rw::Vec3 position;
    rw::Vec3 size;
};

// The same layout for both worlds, from a fixed-seed generator.
struct Layout {
    std::vector<Box> statics, triggers, crates;
    explicit Layout(float groundSize) {
        uint32_t seed = 12345;
        auto next = [&seed] {
            // Unsigned arithmetic wraps at 32 bits, so the sequence is the same in every run. The
            // top 24 bits fit a float exactly, and dividing by 2^24 gives a value from 0 up to,
            // but not including, 1.
            seed = seed * 1664525u + 1013904223u;
            return float(seed >> 8) / float(1u << 24);
        };
        statics.push_back({{0, -0.5f, 0}, {groundSize, 1, groundSize}});
        // The slab already counts as one, so 199 boxes are added. They stand 45 to 195 m from the
        // centre, beyond the crates and the inner zones; the 120 m slab reaches only 60 m along
        // each axis, and boxes past its edge stay up because they are static.
        while (statics.size() < 200) {
            const float angle = next() * 6.2832f;
            const float radius = 45 + next() * 150;
            const rw::Vec3 size(1 + next() * 3, 1 + next() * 3, 1 + next() * 3);
            statics.push_back({{radius * std::cos(angle), size.y * 0.5f, radius * std::sin(angle)}, size});
        }
        for (int i = 0; i < 30; ++i) {
            const float angle = float(i) / 20 * 6.2832f;
            // Twenty zones ring the centre at 22 m, 18 degrees apart, the first where the truck
            // starts. Zones 20 to 29 go round again from angle 0, farther out: number 25 is at 90
            // degrees and 85 m.
            const float radius = i < 20 ? 22.f : 60.f + float(i);
            triggers.push_back({{radius * std::cos(angle), 1, radius * std::sin(angle)}, {4, 2, 4}});
        }
        // Two rows of five cubes with 0.5 m gaps: crate 7 has i % 5 = 2 and i / 5 = 1, so it rests
        // at x = 0, z = 36.5.
        for (int i = 0; i < 10; ++i) crates.push_back({{float(i % 5) * 1.5f - 3, 0.5f, 35 + float(i / 5) * 1.5f}, {1, 1, 1}});
    }
};

// In the truck's own space, z forward, front pair first. RawWorld relies on this order: indices 0
// and 1 steer, 2 and 3 drive.
const rw::Vec3 kWheels[4] = {{-1, 0, 2}, {1, 0, 2}, {-1, 0, -2}, {1, 0, -2}};
const rw::Vec3 kTruckStart(22, 0.6f, 0);

// ----------------------------------------------------------------------------------------------------------
// Through the engine

class Listener : public rw::Component {
    RW_COMPONENT(Listener)
public:
    static void describe(rw::TypeBuilder<Listener>&) {}
    // The handlers only count, so what they add to the timing is almost wholly the engine's
    // delivery of contacts.
    void onTriggerEnter(const rw::Contact&) override { ++heard; }
    void onTriggerStay(const rw::Contact&) override { ++heard; }
    void onCollisionStay(const rw::Contact&) override { ++heard; }
    long heard = 0;
};

struct OurWorld {
    rw::Engine engine;
    // Must stay below engine, which its initialiser uses. The engine takes over the unique_ptr;
    // this is only a reference to the system.
    rw::PhysicsWorld& physics = engine.addSystem(std::make_unique<rw::PhysicsWorld>(engine));
    rw::Time time;

    OurWorld(float groundSize, int substeps) {
        const Layout layout(groundSize);
        rw::World& w = engine.world();
        auto box = [&](const Box& b, bool trigger) -> rw::GameObject& {
            rw::GameObject& o = w.create(trigger ? "Zone" : "Static");
            o.setPosition(b.position);
            auto* c = o.addComponent<rw::BoxCollider>();
            c->size = b.size;
            c->isTrigger = trigger;
            return o;
        };
        for (const Box& b : layout.statics) box(b, false);
        for (const Box& b : layout.triggers) box(b, true).addComponent<Listener>();
        for (const Box& b : layout.crates) {
            rw::GameObject& o = box(b, false);
            o.addComponent<rw::Rigidbody>()->mass = 50;
            o.addComponent<Listener>();
        }
        rw::GameObject& truck = w.create("Truck");
        truck.setPosition(kTruckStart);
        auto* rb = truck.addComponent<rw::Rigidbody>();
        rb->mass = 3000;
        rb->angularDrag = 0.5f;
        rb->centerOfMass = {0, 0.1f, 0};
        rw::GameObject& chassis = w.create("chassis", &truck);
        chassis.setLocalPosition({0, 0.7f, 0});
        chassis.addComponent<rw::BoxCollider>()->size = {2.2f, 0.8f, 6};
        rw::GameObject& cab = w.create("cab", &truck);
        cab.setLocalPosition({0, 1.8f, 2.1f});
        cab.addComponent<rw::BoxCollider>()->size = {2.2f, 1.4f, 1.6f};
        const char* names[] = {"FL", "FR", "RL", "RR"};
        for (int i = 0; i < 4; ++i) w.create(names[i], &truck).setLocalPosition(kWheels[i]);
        auto* vc = truck.addComponent<rw::VehicleController>();
        vc->wheelNames = {"FL", "FR", "RL", "RR"};
        vc->setCommand({0.35f, 0, -0.45f, 0});
        truck.addComponent<Listener>();
        physics.setMaxSubstep(kStep / float(substeps));
        time.deltaTime = kStep;
        for (int i = 0; i < kWarmUp; ++i) step();
    }
    void step() { physics.fixedStep(time); }
};

// ----------------------------------------------------------------------------------------------------------
// Bullet alone

// Bullet's default vehicle ray sees the chassis it starts in and the trigger zones; any real use needs this.
struct GroundRay : btVehicleRaycaster {
    GroundRay(btCollisionWorld& w, const btCollisionObject& c) : world(w), chassis(c) {}
    struct Callback : btCollisionWorld::ClosestRayResultCallback {
        Callback(const btVector3& f, const btVector3& t, const btCollisionObject& c) : ClosestRayResultCallback(f, t), self(c) {}
        // Replaces Bullet's check of filter groups, so only two things are passed over: the truck
        // itself, compared by address, and objects without contact response, which are the zones.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return o != &self && o->hasContactResponse();
        }
        const btCollisionObject& self;
    };
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        Callback cb(from, to, chassis);
        world.rayTest(from, to, cb);
        if (!cb.hasHit()) return nullptr;
        result.m_hitPointInWorld = cb.m_hitPointWorld;
        result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
        result.m_distFraction = cb.m_closestHitFraction;
        // A non-null result tells the vehicle that the wheel found ground. The ground boxes are
        // plain collision objects, so no cast to a rigid body is tried.
        return const_cast<btCollisionObject*>(cb.m_collisionObject);
    }
    btCollisionWorld& world;
    const btCollisionObject& chassis;
};

// How the raw world is built, for what each choice costs.
enum RawChoice : int {
    kBodiesSleep = 1,
    kStaticsMerged = 2,  ///< the ground and the static boxes as one object of a compound shape
    kSweepBroadphase = 4,  ///< sweep and prune over the world's bounds instead of the dynamic tree
    kGhostTriggers = 8,  ///< the zones as ghost objects (overlap of bounds, no narrow phase) instead of objects
    kOneSubstep = 16,
};

std::unique_ptr<btBroadphaseInterface> broadphaseFor(int choices) {
    if (choices & kSweepBroadphase) return std::make_unique<btAxisSweep3>(btVector3(-600, -50, -600), btVector3(600, 100, 600));
    return std::make_unique<btDbvtBroadphase>();
}

struct RawWorld {
    int choices;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    std::unique_ptr<btBroadphaseInterface> broadphase = broadphaseFor(choices);
    btGhostPairCallback ghostPairs;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, broadphase.get(), &solver, &config};
    std::unique_ptr<btCompoundShape> merged;
    std::vector<btGhostObject*> ghosts;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::unique_ptr<btCompoundShape> truckShape;
    std::unique_ptr<btRigidBody> truck;
    std::unique_ptr<GroundRay> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    long touching = 0;

    static btVector3 bt(rw::Vec3 v) { return btVector3(v.x, v.y, v.z); }

    RawWorld(float groundSize, int how) : choices(how) {
        const bool bodiesSleep = choices & kBodiesSleep;
        const Layout layout(groundSize);
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        if (choices & kGhostTriggers) world.getPairCache()->setInternalGhostPairCallback(&ghostPairs);
        auto shape = [&](const Box& b) {
            shapes.push_back(std::make_unique<btBoxShape>(bt(b.size * 0.5f)));
            return shapes.back().get();
        };
        auto place = [&](const Box& b, int flags) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shape(b));
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(b.position)));
            o->setCollisionFlags(flags);
            o->forceActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            objects.push_back(std::move(o));
        };
        if (choices & kStaticsMerged) {
            merged = std::make_unique<btCompoundShape>(true, int(layout.statics.size()));
            for (const Box& b : layout.statics)
                merged->addChildShape(btTransform(btQuaternion::getIdentity(), bt(b.position)), shape(b));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(merged.get());
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            o->forceActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            objects.push_back(std::move(o));
        } else {
            for (const Box& b : layout.statics) place(b, btCollisionObject::CF_STATIC_OBJECT);
        }
        for (const Box& b : layout.triggers) {
            if (!(choices & kGhostTriggers)) {
                place(b, btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
                continue;
            }
            auto g = std::make_unique<btGhostObject>();
            g->setCollisionShape(shape(b));
            g->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(b.position)));
            g->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world.addCollisionObject(g.get(), btBroadphaseProxy::SensorTrigger,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            ghosts.push_back(g.get());
            objects.push_back(std::move(g));
        }
        for (const Box& b : layout.crates) {
            btCollisionShape* s = shape(b);
            btVector3 inertia;
            s->calculateLocalInertia(50, inertia);
            auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(50, nullptr, s, inertia));
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(b.position)));
            world.addRigidBody(body.get());
            if (!bodiesSleep) body->forceActivationState(DISABLE_DEACTIVATION);
            objects.push_back(std::move(body));
        }
        truckShape = std::make_unique<btCompoundShape>();
        truckShape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.6f, 0)),
                                  shape({{}, {2.2f, 0.8f, 6}}));
        truckShape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 1.7f, 2.1f)),
                                  shape({{}, {2.2f, 1.4f, 1.6f}}));
        btVector3 inertia;
        truckShape->calculateLocalInertia(3000, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(3000, nullptr, truckShape.get(), inertia);
        info.m_angularDamping = btScalar(1 - std::exp(-0.5));
        truck = std::make_unique<btRigidBody>(info);
        truck->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(kTruckStart) + btVector3(0, 0.1f, 0)));
        world.addRigidBody(truck.get());
        truck->forceActivationState(DISABLE_DEACTIVATION);
        raycaster = std::make_unique<GroundRay>(world, *truck);
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 30;
        tuning.m_suspensionCompression = 3;
        tuning.m_suspensionDamping = 4.5f;
        tuning.m_maxSuspensionTravelCm = 25;
        tuning.m_frictionSlip = 1;
        tuning.m_maxSuspensionForce = 3000 * 9.81f * 2;
        vehicle = std::make_unique<btRaycastVehicle>(tuning, truck.get(), raycaster.get());
        vehicle->setCoordinateSystem(0, 1, 2);
        for (int i = 0; i < 4; ++i) {
            btWheelInfo& w = vehicle->addWheel(bt(kWheels[i]) + btVector3(0, 0.25f, 0), btVector3(0, -1, 0),
                                               btVector3(-1, 0, 0), 0.35f, 0.5f, tuning, i < 2);
            w.m_rollInfluence = 0.05f;
        }
        world.addAction(vehicle.get());
        for (int i = 0; i < kWarmUp; ++i) step();
    }

    // The objects go before the world: out of it first, while they are still there for it to look at.
    ~RawWorld() {
        world.removeAction(vehicle.get());
        for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
            world.removeCollisionObject(world.getCollisionObjectArray()[i]);
    }

    void step() {
        for (int i = 0; i < 4; ++i) {
            vehicle->applyEngineForce(i >= 2 ? 0.35f * 12000 / 2 : 0, i);
            if (i < 2) vehicle->setSteeringValue(btScalar(-0.45f * 0.6f), i);
        }
        const int substeps = choices & kOneSubstep ? 1 : kSubsteps;
        const btScalar h = kStep / btScalar(substeps);
        for (int i = 0; i < substeps; ++i) {
            world.stepSimulation(h, 0, h);
            for (const btGhostObject* g : ghosts) touching += g->getNumOverlappingObjects();
            for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
                const btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(m);
                for (int k = 0; k < pm->getNumContacts(); ++k)
                    if (pm->getContactPoint(k).getDistance() < 0.01f) {
                        ++touching;
                        break;
                    }
            }
        }
    }
};

// Arguments: the ground's size, and the sub-steps of a 0.03 s step (the game's two; three and one for what a
// sub-step costs).
void BM_StepThroughEngineLayer(benchmark::State& state) {
    OurWorld w(float(state.range(0)), int(state.range(1)));
    for (auto _ : state) w.step();
    state.counters["pairs"] = double(w.physics.contactPairCount());
}
BENCHMARK(BM_StepThroughEngineLayer)
    ->Args({120, kSubsteps})
    ->Args({120, 3})
    ->Args({120, 1})
    ->Args({1000, kSubsteps})
    ->Unit(benchmark::kMicrosecond);

// Bullet alone, built each way: the argument is the ground's size and the RawChoice bits.
void BM_StepRawBullet(benchmark::State& state) {
    RawWorld w(float(state.range(0)), int(state.range(1)));
    for (auto _ : state) w.step();
    benchmark::DoNotOptimize(w.touching);
}
BENCHMARK(BM_StepRawBullet)
    ->ArgNames({"ground", "how"})
    ->Args({120, 0})                 // bodies that never sleep, for what sleeping saves
    ->Args({120, kBodiesSleep})      // the like-for-like raw world: resting bodies sleep, as in the engine's layer
    ->Args({120, kBodiesSleep | kStaticsMerged})
    ->Args({120, kBodiesSleep | kSweepBroadphase})
    ->Args({120, kBodiesSleep | kGhostTriggers})
    ->Args({120, kBodiesSleep | kStaticsMerged | kGhostTriggers})
    ->Args({120, kBodiesSleep | kOneSubstep})
    ->Args({120, kBodiesSleep | kStaticsMerged | kGhostTriggers | kOneSubstep})
    ->Args({1000, 0})
    ->Args({1000, kBodiesSleep})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
