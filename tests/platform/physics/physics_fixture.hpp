/*
 * Gives each physics test its own engine and a shared way to read back contacts. A test builds
 * objects through the fixture, advances time with steps(), then calls takeContacts() for the
 * callbacks recorded so far. The recorded lines sit in one static list rather than in the engine,
 * so they outlive a fixture, and a test must have only one fixture recording at a time.
 */
#pragma once
// An engine with physics at the play scene's 0.03 s step, helpers to build bodies and colliders, a component
// that writes down every contact callback it gets, and a log catcher.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "support/log_capture.hpp"

namespace rw::test {

inline const char* kindName(ContactKind k) {
    switch (k) {
        case ContactKind::TriggerEnter: return "trigger-enter";
        case ContactKind::TriggerStay: return "trigger-stay";
        case ContactKind::TriggerExit: return "trigger-exit";
        case ContactKind::CollisionEnter: return "collision-enter";
        case ContactKind::CollisionStay: return "collision-stay";
        case ContactKind::CollisionExit: return "collision-exit";
    }
    // Reached only by a value outside the enumerators above.
    return "?";
}

/// Writes "object:kind:otherName:otherTag" for every contact callback into a shared list; an optional
/// reaction runs inside the callback.
class ContactLog : public Component {
    RW_COMPONENT(ContactLog)
public:
    static void describe(TypeBuilder<ContactLog>&) {}
    // One list serves all ContactLog components, so lines from different objects keep the order in
    // which their callbacks ran.
    static std::vector<std::string>& lines() {
        static std::vector<std::string> l;
        return l;
    }
    // May stay empty; note() tests it before calling.
    std::function<void(ContactKind, const Contact&)> react;

    void onTriggerEnter(const Contact& c) override { note(ContactKind::TriggerEnter, c); }
    void onTriggerStay(const Contact& c) override { note(ContactKind::TriggerStay, c); }
    void onTriggerExit(const Contact& c) override { note(ContactKind::TriggerExit, c); }
    void onCollisionEnter(const Contact& c) override { note(ContactKind::CollisionEnter, c); }
    void onCollisionStay(const Contact& c) override { note(ContactKind::CollisionStay, c); }
    void onCollisionExit(const Contact& c) override { note(ContactKind::CollisionExit, c); }

private:
    // The line is stored before react runs, so a reaction that reads lines() already finds its own
    // contact there.
    void note(ContactKind k, const Contact& c) {
        lines().push_back(gameObject().name() + ":" + kindName(k) + ":" + c.otherName + ":" + c.otherTag);
        if (react) react(k, c);
    }
};

// Swapping with an empty vector leaves the shared list empty, so a second call returns only what
// was recorded after the first.
inline std::vector<std::string> takeContacts() {
    std::vector<std::string> out;
    out.swap(ContactLog::lines());
    return out;
}

struct PhysicsFixture {
    static constexpr float kStep = 0.03f;
    Engine engine;
    // Must stay declared after engine: members are initialised in declaration order, and the
    // constructor uses engine to create the system this refers to.
    PhysicsWorld& physics;

    PhysicsFixture() : physics(engine.addSystem(std::make_unique<PhysicsWorld>(engine))) {
        engine.time().fixedDeltaTime = kStep;
        // Drops lines left behind by an earlier test in the same process.
        takeContacts();
    }
    World& world() { return engine.world(); }
    void steps(int n) {
        // The frame time equals fixedDeltaTime, so that n frames stand for n physics steps.
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }

    GameObject& box(const std::string& name, Vec3 pos, Vec3 size, bool trigger = false) {
        GameObject& o = world().create(name);
        o.setPosition(pos);
        auto* c = o.addComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }
    // The slab is 1 thick and centred half a metre under topY, so the default spans y -1 to 0 and
    // objects rest at y 0.
    GameObject& ground(float topY = 0) { return box("Ground", {0, topY - 0.5f, 0}, {1000, 1, 1000}); }
    // The collider comes from box() and is solid, since trigger keeps its default of false; the
    // Rigidbody is added after it.
    GameObject& bodyBox(const std::string& name, Vec3 pos, Vec3 size, float mass = 1, bool kinematic = false) {
        GameObject& o = box(name, pos, size);
        auto* rb = o.addComponent<Rigidbody>();
        rb->mass = mass;
        rb->isKinematic = kinematic;
        return o;
    }
};

}  // namespace rw::test
