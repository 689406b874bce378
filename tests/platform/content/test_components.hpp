#pragma once
// Small component types for the content tests, one per concern.
#include <string>
#include <vector>

#include "platform/core/engine.hpp"

namespace rw::test {

enum class Gear { Low, High, Reverse };

/// A field of every kind the loader knows.
struct AllKinds : Component {
    RW_COMPONENT(AllKinds)
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Vec2 size{0};
    Vec3 offset{0};
    Color tint;
    Gear gear = Gear::Low;
    ObjectRef target;
    std::vector<ObjectRef> targets;
    std::vector<float> speeds;
    std::vector<std::string> words;
    std::string targetAtAwake;  ///< what `target` named when awake ran

    static void describe(TypeBuilder<AllKinds>& t) {
        t.field("flag", &AllKinds::flag).field("count", &AllKinds::count).field("speed", &AllKinds::speed);
        t.field("label", &AllKinds::label).field("size", &AllKinds::size).field("offset", &AllKinds::offset);
        t.field("tint", &AllKinds::tint).enumField("gear", &AllKinds::gear, {"Low", "High", "Reverse"});
        t.field("target", &AllKinds::target).field("targets", &AllKinds::targets);
        t.field("speeds", &AllKinds::speeds).field("words", &AllKinds::words);
    }
    void awake() override {
        if (GameObject* o = world().get(target)) targetAtAwake = o->name();
    }
};

/// A speed and something to follow: the common shape of a game component.
struct Follower : Component {
    RW_COMPONENT(Follower)
    float speed = 1;
    ObjectRef target;
    static void describe(TypeBuilder<Follower>& t) {
        t.field("speed", &Follower::speed).field("target", &Follower::target);
    }
};

struct Spinner : Component {
    RW_COMPONENT(Spinner)
    float rate = 0;
    static void describe(TypeBuilder<Spinner>& t) { t.field("rate", &Spinner::rate); }
};

/// Stays across scene loads, as a game-wide manager does.
struct Keeper : Component {
    RW_COMPONENT(Keeper)
    static void describe(TypeBuilder<Keeper>&) {}
    void awake() override { world().keepAcrossLoads(gameObject()); }
};

/// Removes its own object as it wakes, as a later copy of a manager that survives scene loads does.
struct Quitter : Component {
    RW_COMPONENT(Quitter)
    static void describe(TypeBuilder<Quitter>&) {}
    void awake() override { world().destroy(gameObject()); }
};

/// Expects one of everything a contract can ask of a scene.
struct Demanding : Component {
    RW_COMPONENT(Demanding)
    ObjectRef target;
    std::vector<ObjectRef> stops;
    float speed = 0;
    static void describe(TypeBuilder<Demanding>& t) {
        t.field("target", &Demanding::target).field("stops", &Demanding::stops).field("speed", &Demanding::speed);
        t.needsObject("GamePlay").needsTag("Player").needsComponentOn("GamePlay", "Spinner");
        t.needsRef("target").needsRef("stops");
        t.check([](const Demanding& d, ContractReport& r) {
            if (d.speed <= 0) r.breach("speed must be above 0");
        });
    }
};

/// Relies on a manager another scene made and kept. Its contract also names a float as a reference, a
/// declaration slip the check must report rather than trip over.
struct ManagerUser : Component {
    RW_COMPONENT(ManagerUser)
    float speed = 0;
    static void describe(TypeBuilder<ManagerUser>& t) {
        t.field("speed", &ManagerUser::speed).needsObject("Manager").needsRef("speed");
    }
};

inline TypeRegistry testTypes() {
    TypeRegistry types;
    types.add<AllKinds>();
    types.add<Follower>();
    types.add<Spinner>();
    types.add<Keeper>();
    types.add<Quitter>();
    types.add<Demanding>();
    types.add<ManagerUser>();
    return types;
}

}  // namespace rw::test
