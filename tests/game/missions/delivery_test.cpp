// Loading and delivery: the pick-up point on a holder, the delivery handler of levels 3, 6, 7 and 8, level 6's
// mixer pours and level 2's cutting stage, each in a small world of its own.
#include <string>

#include "game/missions/down1.hpp"
#include "game/missions/level.hpp"
#include "game/missions/mixing.hpp"
#include "game/missions/start.hpp"
#include "game/missions/truck_trigger.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "stage_world.hpp"

namespace {

using missiontest::StageWorld;

// The lookup covers inactive objects too, so one that is merely switched off does not count as
// gone; only one that has left the world does.
bool gone(StageWorld& w, const std::string& name) { return w.world().findIncludingInactive(name) == nullptr; }

// ---------------------------------------------------------------------------------------------------------
// TruckTrigger

/// The three holders, each with a fitting of its own as its first child, and the point on `pointOn`.
struct PickUp : StageWorld {
    // `pointOn` has to be one of the three holder names, because the lookup that receives the
    // TruckTrigger is dereferenced unchecked. The cutter's `start`, `pieces` and `nextTruck` all
    // begin switched off, so a test can tell when the point switches them on.
    explicit PickUp(int level, const char* pointOn = "lock1") : StageWorld(level) {
        for (const char* name : {"lock", "lock1", "cutt"}) {
            rw::GameObject& holder = make(name, {10, 2, 0});
            // Made before any load, so the fitting stays at the front of the holder's children
            // once a crate is attached behind it.
            if (std::string(name) != "cutt") make(std::string(name) + "Fitting", {0, 1, 0}, &holder);
        }
        cutter = world().find("cutt");
        cutter->addComponent<start>()->setEnabled(false);
        point = world().find(pointOn)->addComponent<TruckTrigger>();
        pieces = &make("Pieces");
        pieces->setActive(false);
        nextTruck = &make("NextTruck");
        nextTruck->setActive(false);
        point->boxe = pieces->ref();
        point->truck = nextTruck->ref();
        engine.frame(1.f / 60);
    }
    rw::GameObject& load(const std::string& name) { return make(name, {3, 0, 4}); }
    // Dispatches the contact straight to the point's object without running a frame. Parenting and
    // `check` can be read at once, but a destroyed load is still there until the next frame.
    void enter(rw::GameObject& o, const char* tag = "trucktrigger") {
        rw::Contact c;
        c.other = o.ref();
        c.otherName = o.name();
        c.otherTag = tag;
        world().dispatchContact(point->gameObject().ref(), rw::ContactKind::TriggerEnter, c);
    }

    rw::GameObject* cutter = nullptr;
    rw::GameObject *pieces = nullptr, *nextTruck = nullptr;
    TruckTrigger* point = nullptr;
};

TEST(PickUpPoint, EachLevelAttachesTheLoadToItsHolderAndPosesTheHoldersFirstChild) {
    for (int lvl : {1, 5, 6, 7, 8}) {
        SCOPED_TRACE("level " + std::to_string(lvl));
        // The expected holder and pose come from the same table the point works from, so a retuned
        // pose needs no change here. The assertion guards the dereferences below, and its failure
        // ends the test for the remaining levels as well.
        const TruckTrigger::Hold* hold = TruckTrigger::holdOf(lvl);
        ASSERT_NE(hold, nullptr);
        PickUp p(lvl);
        rw::GameObject& crate = p.load("Crate");
        p.enter(crate);
        EXPECT_TRUE(p.point->check);
        rw::GameObject* holder = p.world().find(hold->holder);
        ASSERT_EQ(crate.parent(), holder);
        // The holder stands at {10, 2, 0}. Had the crate kept {3, 0, 4} as its local position it
        // would have jumped to {13, 2, 4}, so this tells a world-preserving attach from a plain
        // one.
        EXPECT_TRUE(p.near(crate.position(), {3, 0, 4}));  // attached where it was
        rw::GameObject& fitting = *p.world().get(holder->children().front());
        EXPECT_EQ(fitting.name(), std::string(hold->holder) + "Fitting");
        // The fitting was built at local {0, 1, 0}; the attach has to overwrite both its position
        // and its rotation with the table's values.
        EXPECT_TRUE(p.near(fitting.localPosition(), hold->position));
        EXPECT_LT(p.locallyOffBy(fitting, hold->euler), 0.01f);
        // Level 7 closes "lock1"'s point for good; the others stay enabled.
        EXPECT_EQ(p.point->enabled(), lvl != 7);
    }
}

// `check` is the latch: false means the point accepts a load, true means it ignores whatever
// enters. A contact with another tag must leave it open.
TEST(PickUpPoint, ClosedUntilReopenedAndDeafToOtherTagsAndLevels) {
    PickUp p(6);
    rw::GameObject& first = p.load("First");
    rw::GameObject& second = p.load("Second");
    p.enter(second, "Mission");
    EXPECT_FALSE(p.point->check);
    p.enter(first);
    p.enter(second);
    EXPECT_EQ(second.parent(), nullptr);
    // "First" still hangs on the holder here, so it is the cleared latch alone, not an empty
    // holder, that lets the second load on.
    p.point->check = false;  // as a delivery does
    p.enter(second);
    EXPECT_EQ(second.parent(), p.world().find("lock1"));

    // In these levels the point attaches nothing, yet a tagged load still closes it.
    for (int lvl : {3, 4, 9}) {
        SCOPED_TRACE("level " + std::to_string(lvl));
        PickUp q(lvl);
        rw::GameObject& crate = q.load("Crate");
        q.enter(crate);
        EXPECT_TRUE(q.point->check);  // closed all the same
        EXPECT_EQ(crate.parent(), nullptr);
    }
}

// Uses a bare StageWorld, since PickUp would create the holders. The latch closes before or
// despite the failed lookup, so the same load is not tried again on its next entry.
TEST(PickUpPoint, WithoutItsLevelsHolderTheLoadStaysWhereItIsAndTheHolderIsNamed) {
    StageWorld w(6);
    rw::GameObject& zone = w.make("PickUp");
    auto* point = zone.addComponent<TruckTrigger>();
    rw::GameObject& crate = w.make("Crate");
    rw::Contact c;
    c.other = crate.ref();
    c.otherName = "Crate";
    c.otherTag = "trucktrigger";
    w.world().dispatchContact(zone.ref(), rw::ContactKind::TriggerEnter, c);
    EXPECT_TRUE(point->check);
    EXPECT_EQ(crate.parent(), nullptr);
    EXPECT_TRUE(w.logged("error: TruckTrigger: no active object 'lock1' in the scene"));
}

// The point sits on "cutt" itself here. Unlike in the carrying levels the load is destroyed rather
// than attached, which is why a frame has to pass before it is looked for.
TEST(PickUpPoint, InLevelTwoTheCutterCutsItsLoadAwayAndArmsTheCuttingStage) {
    PickUp p(2, "cutt");
    rw::GameObject& trunk = p.load("Trunk");
    p.enter(trunk);
    p.engine.frame(1.f / 60);
    EXPECT_TRUE(gone(p, "Trunk"));
    EXPECT_TRUE(p.pieces->activeSelf());
    EXPECT_TRUE(p.nextTruck->activeSelf());
    EXPECT_TRUE(p.cutter->getComponent<start>()->enabled());
}

// ---------------------------------------------------------------------------------------------------------
// level

/// A delivery handler with every reference it may switch, "lock1" carrying a load, and the drop zone objects.
struct DropOff : StageWorld {
    // Builds the moment just before a delivery: the pick-up closed, one load on the holder, and
    // each switchable object in the state opposite to the one a delivery should give it.
    explicit DropOff(int lvl) : StageWorld(lvl) {
        holder = &make("lock1");
        point = holder->addComponent<TruckTrigger>();
        point->check = true;
        carry("Load1");
        rw::GameObject& zone = make("Delivery");
        handler = zone.addComponent<level>();
        // Each pair is a reference field and its starting state. Things a delivery hides start
        // active, things it shows start inactive. At least one entry must spell out std::pair,
        // because the element type cannot be deduced from bare braces.
        for (auto [field, on] : {std::pair{&level::arrow, true}, {&level::arrow2, true}, {&level::boxes, false},
                                 {&level::boxes2, false}, {&level::wallar, true}, {&level::wallar2, true},
                                 {&level::sidew1, false}, {&level::sidew3, false}, {&level::arrow81, true},
                                 {&level::arrow82, true}, {&level::slab1, false}, {&level::slab2, false},
                                 {&level::unloadingbox, true}, {&level::boxes4, false}, {&level::boxes5, false},
                                 {&level::boxes6, false}}) {
            rw::GameObject& o = make("Ref" + std::to_string(refs++));
            o.setActive(on);
            handler->*field = o.ref();
        }
        // The zones of all rows are made whatever the level, so the handler has to pick the right
        // one by level and tag instead of finding just one in the scene.
        for (const level::Delivery& d : level::kDeliveries) make(d.zone);
    }
    // Parents the load directly, bypassing the pick-up, so `check` stays as it was. Tests that
    // need the point closed again set it themselves.
    void carry(const std::string& name) { make(name, {}, holder); }
    rw::GameObject& ref(rw::ObjectRef level::*field) { return *world().get(handler->*field); }
    void drop(const char* tag) {
        touch(handler->gameObject(), "Carrier", tag);
        engine.frame(1.f / 60);  // destroyed objects go at the end of the frame
    }

    rw::GameObject* holder = nullptr;
    TruckTrigger* point = nullptr;
    level* handler = nullptr;
    int refs = 0;
};

TEST(Delivery, EachDropZoneUnloadsShowsItsCopyRemovesItsZoneAndReopensThePickUp) {
    // A fresh world for each row keeps the count `i` starting over, so one delivery must leave it
    // at exactly 1.
    for (const level::Delivery& d : level::kDeliveries) {
        SCOPED_TRACE(std::string("tag ") + d.tag + " in level " + std::to_string(d.level));
        DropOff o(d.level);
        o.drop(d.tag);
        EXPECT_TRUE(gone(o, "Load1"));
        EXPECT_FALSE(o.ref(d.hidden).activeSelf());
        EXPECT_TRUE(o.ref(d.shown).activeSelf());
        EXPECT_TRUE(gone(o, d.zone));
        EXPECT_FALSE(o.point->check);
        EXPECT_EQ(o.handler->i, 1);
        // Only this row's objects changed.
        int changed = 0;
        // Every other row adds 1 if its hidden object went off and 1 if its shown object came on.
        // A row that shared either object with the one under test would fail here too, so rows
        // must keep objects of their own.
        for (const level::Delivery& other : level::kDeliveries)
            if (&other != &d) changed += !o.ref(other.hidden).activeSelf() + o.ref(other.shown).activeSelf();
        EXPECT_EQ(changed, 0);
    }
}

TEST(Delivery, TheSecondDeliveryCompletesLevelsThreeSevenAndEightOneSecondLater) {
    struct Case {
        int lvl;
        const char* first;
        const char* second;
    };
    for (const Case& c : {Case{3, "1", "3"}, Case{7, "3", "1"}, Case{8, "11", "2"}}) {
        SCOPED_TRACE("level " + std::to_string(c.lvl));
        DropOff o(c.lvl);
        o.drop(c.first);
        // Longer than the one-second delay, so a completion wrongly started by the first delivery
        // would already have shown.
        o.seconds(1.2);
        EXPECT_FALSE(o.controller().gamecomplete);
        // The first drop emptied the holder, and a zone entered with nothing on it does not count.
        o.carry("Load2");
        o.drop(c.second);
        EXPECT_EQ(o.handler->i, 2);
        // Brackets the delay: the frame inside `drop` plus 0.9 s is about 0.92 s, still short of
        // one second, and the next 0.15 s brings it to about 1.07 s.
        o.seconds(0.9);
        EXPECT_FALSE(o.controller().gamecomplete);
        o.seconds(0.15);
        EXPECT_TRUE(o.controller().gamecomplete);
    }
}

TEST(Delivery, LevelSixUnloadsTwiceAtTheMissionZoneAndCompletesTwoSecondsAfterTheSecond) {
    DropOff o(6);
    o.drop("1");  // a level-3 drop zone's tag: nothing in level 6
    EXPECT_FALSE(gone(o, "Load1"));
    o.drop("Mission");
    EXPECT_TRUE(gone(o, "Load1"));
    EXPECT_FALSE(o.ref(&level::unloadingbox).activeSelf());
    EXPECT_TRUE(o.ref(&level::boxes4).activeSelf());
    // Both unloads arrive with the same tag, so the handler tells them apart by its own step:
    // after the first `a` is 2, and the next drop shows `boxes5`.
    EXPECT_EQ(o.handler->a, 2);
    EXPECT_FALSE(o.point->check);
    o.carry("Load2");
    // Closed by hand because the first unload opened it; finding it still true below proves that
    // the second unload leaves the latch alone.
    o.point->check = true;
    o.drop("Mission");
    EXPECT_TRUE(gone(o, "Load2"));
    EXPECT_TRUE(o.ref(&level::boxes5).activeSelf());
    EXPECT_TRUE(o.point->check);  // not reopened the second time
    // With the frame inside `drop` this is about 1.92 s, then about 2.07 s after the next wait.
    // `boxes6` appears together with the completion, not at the unload.
    o.seconds(1.9);
    EXPECT_FALSE(o.controller().gamecomplete);
    EXPECT_FALSE(o.ref(&level::boxes6).activeSelf());
    o.seconds(0.15);
    EXPECT_TRUE(o.controller().gamecomplete);
    EXPECT_TRUE(o.ref(&level::boxes6).activeSelf());
}

// Only a load brought counts: a zone entered again with the holder empty (its zone object not yet gone, or
// level 6's bay crossed again after the pallet came off) changes nothing, and no level ends on it.
TEST(Delivery, AZoneEnteredWithAnEmptyHolderCountsNothingAndEndsNothing) {
    struct Case {
        int lvl;
        const char* first;
        const char* again;
    };
    for (const Case& c : {Case{3, "1", "1"}, Case{3, "1", "3"}, Case{7, "3", "1"}, Case{8, "11", "2"},
                          Case{6, "Mission", "Mission"}}) {
        SCOPED_TRACE("level " + std::to_string(c.lvl) + ": " + c.first + " then " + c.again);
        DropOff o(c.lvl);
        o.drop(c.first);
        ASSERT_TRUE(gone(o, "Load1"));
        o.point->check = true;  // closed again, as a pick-up would close it
        // Taken after the first drop instead of written as constants, since the levels differ in
        // what that drop changes; level 6, for one, moves `a` and hides the marker.
        const int deliveries = o.handler->i, step = o.handler->a;
        const bool unloadMarkerShown = o.ref(&level::unloadingbox).activeSelf();
        o.drop(c.again);
        EXPECT_EQ(o.handler->i, deliveries);
        EXPECT_EQ(o.handler->a, step);
        EXPECT_TRUE(o.point->check);  // not opened again
        EXPECT_EQ(o.ref(&level::unloadingbox).activeSelf(), unloadMarkerShown);
        EXPECT_FALSE(o.ref(&level::boxes5).activeSelf());
        // When the same tag is used twice its zone has already been removed by the first drop.
        // Only a different zone can still be checked for being untouched.
        if (std::string(c.first) != c.again) {
            for (const level::Delivery& d : level::kDeliveries)
                if (d.level == c.lvl && std::string(d.tag) == c.again) {
                    EXPECT_FALSE(gone(o, d.zone));
                    EXPECT_FALSE(o.ref(d.shown).activeSelf());
                    EXPECT_TRUE(o.ref(d.hidden).activeSelf());
                }
        }
        // Outlasts both completion delays, one second for levels 3, 7 and 8 and two for level 6.
        o.seconds(3);
        EXPECT_FALSE(o.controller().gamecomplete);
    }
}

// Two drop zones met in the same step each take a load of their own, not the one already coming off.
TEST(Delivery, TwoZonesInOneStepUnloadOneLoadEach) {
    DropOff o(3);
    o.carry("Load2");
    // `touch` is called directly because `drop` would run a frame in between. Load1 is marked for
    // removal by the first contact but still a child of the holder at the second, which must pass
    // over it and take Load2.
    o.touch(o.handler->gameObject(), "Carrier", "1");
    o.touch(o.handler->gameObject(), "Carrier", "3");
    o.engine.frame(1.f / 60);
    EXPECT_TRUE(gone(o, "Load1"));
    EXPECT_TRUE(gone(o, "Load2"));
    EXPECT_EQ(o.handler->i, 2);
}

// ---------------------------------------------------------------------------------------------------------
// mixing

struct MixerSite : StageWorld {
    // The HUD starts fully on and the truck and "MixingCamera" start away from the poses the pour
    // gives them, so every change and its undoing can be seen. The mixer reaches the controller
    // through the static `instance`, which therefore has to be set here.
    MixerSite() : StageWorld(6) {
        hud({"PauseBtn"});
        world().find("PauseBtn")->getComponent<rw::Sprite>()->visible = true;
        world().find("PauseBtn")->getComponent<rw::SpriteButton>()->setEnabled(true);
        GameController& c = controller();
        GameController::instance = &c;
        rw::GameObject& offer = make("WatchVideoBtn");
        c.WatchVideoBtn = offer.ref();
        rw::GameObject& ui = make("NGUICamera");
        ui.addComponent<rw::Camera>();
        c.NGUICamera = ui.ref();
        truck = &body(mixing::kMixerTruck, {470, 195.3f, -150});
        drive = truck->addComponent<rw::VehicleController>();
        c.van3 = truck->ref();
        make("Mixer");
        make("Particle").addComponent<rw::ParticleSystem>();
        make("ddddd");
        make("ddddd (1)");
        make("Sand 3D Model (10)");
        make("Sand 3D Model (12)");
        make("MixingCamera", {1, 2, 3});
        camera = &make("PourCamera");
        camera->setActive(false);
        zone = &make("Pour");
        mixer = zone->addComponent<mixing>();
        mixer->camer = camera->ref();
        for (rw::ObjectRef mixing::*field : {&mixing::mixin, &mixing::mixin1}) {
            rw::GameObject& o = make(field == &mixing::mixin ? "Cement1" : "Cement2");
            o.setActive(false);
            mixer->*field = o.ref();
        }
    }
    // The static pointer would otherwise outlast this world's controller and dangle into the next
    // test.
    ~MixerSite() { GameController::instance = nullptr; }
    // True only when all four parts are on. A false result means at least one is off, not that all
    // are.
    bool hudOn() {
        return world().findIncludingInactive("WatchVideoBtn")->activeSelf() && shown("PauseBtn") &&
               usable("PauseBtn") && world().find("NGUICamera")->getComponent<rw::Camera>()->enabled();
    }
    bool particles() { return world().find("Particle")->getComponent<rw::ParticleSystem>()->isPlaying(); }
    rw::GameObject& obj(const char* name) { return *world().findIncludingInactive(name); }

    rw::GameObject *truck = nullptr, *camera = nullptr, *zone = nullptr;
    rw::VehicleController* drive = nullptr;
    mixing* mixer = nullptr;
};

TEST(MixerPour, TheDrumSwingsBetweenItsRestAndThirtyFiveDegrees) {
    MixerSite m;
    float most = 0;
    // Two seconds, sampled every frame so the peak is not stepped over. No zone is entered: the
    // drum swings on its own, independent of any pour.
    for (int f = 0; f < 120; ++f) {
        m.seconds(1.f / 60);
        most = std::max(most, m.obj("Mixer").localEulerAngles().x);
    }
    EXPECT_NEAR(most, 35, 1);
    EXPECT_LT(m.obj("Mixer").localEulerAngles().x, 34);  // on its way back
}

// The tag alone selects the zone's row. Time runs from the entry: cement after one second,
// everything handed back after 7 s in zone 1 and 6 s in zone 2, and the sand at its final height
// after 11 s in both.
TEST(MixerPour, EachZoneHoldsTheTruckPoursAndGivesEverythingBack) {
    struct Case {
        const char* tag;
        rw::Vec3 held;
        const char* spill;
        const char* cement;
        const char* sand;
        float sandY;
        double pourSeconds;  // from the entry to the end of the pour
        bool placesCamera;
    };
    const Case cases[] = {
        {"1", {481, 195.21f, -155.12f}, "ddddd", "Cement1", "Sand 3D Model (10)", 3.65f, 7, true},
        {"2", {478, 195.21f, -181}, "ddddd (1)", "Cement2", "Sand 3D Model (12)", 3.3f, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("zone ") + c.tag);
        MixerSite m;
        ASSERT_TRUE(m.drive->engineRunning());
        m.touch(*m.zone, "Model_Trucks_Flatbed 3 (1)", c.tag);
        m.engine.frame(1.f / 60);
        EXPECT_FALSE(m.hudOn());
        EXPECT_FALSE(m.drive->engineRunning());
        EXPECT_TRUE(m.camera->activeSelf());
        EXPECT_TRUE(m.particles());
        EXPECT_TRUE(gone(m, c.spill));
        EXPECT_TRUE(m.frozen(*m.truck));
        EXPECT_TRUE(m.near(m.truck->localPosition(), c.held));
        EXPECT_LT(m.turnedOffBy(*m.truck, {0, 180, 0}), 0.01f);
        m.seconds(1.05);
        EXPECT_TRUE(m.obj(c.cement).activeSelf());
        m.seconds(1);
        EXPECT_GT(m.obj(c.sand).localPosition().y, 0.05f);  // rising over 10 s
        // About 2.07 s have passed by now. For zone 1 another 4.8 s gives 6.87 s, just before the
        // end, and the 0.2 s after that gives 7.07 s; zone 2 reaches 5.87 s and 6.07 s.
        m.seconds(c.pourSeconds - 2.2);
        EXPECT_FALSE(m.hudOn());
        m.seconds(0.2);
        EXPECT_TRUE(m.hudOn());
        EXPECT_TRUE(m.drive->engineRunning());
        EXPECT_FALSE(m.frozen(*m.truck));
        EXPECT_FALSE(m.particles());
        EXPECT_FALSE(m.camera->activeSelf());
        // Compares two booleans, so zone 2 is also checked for not moving the camera to this pose.
        EXPECT_EQ(m.near(m.obj("MixingCamera").localPosition(), {-68, 7.5f, -45.5f}), c.placesCamera);
        m.seconds(5.1);  // the cement settles 10 s after it began to run, 11 s after the entry
        EXPECT_NEAR(m.obj(c.sand).localPosition().y, c.sandY, 1e-3f);
    }
}

TEST(MixerPour, OtherTagsDoNothingAndNoControllerIsNoCrash) {
    MixerSite m;
    m.touch(*m.zone, "Model_Trucks_Flatbed 3 (1)", "3");
    EXPECT_TRUE(m.hudOn());
    EXPECT_FALSE(m.frozen(*m.truck));
    // Cleared only after the fixture is built. The 7.1 s wait outlasts zone 1's pour, so both its
    // beginning and its end run without a controller, and the truck must still come free.
    GameController::instance = nullptr;
    m.touch(*m.zone, "Model_Trucks_Flatbed 3 (1)", "1");
    m.seconds(7.1);
    EXPECT_TRUE(m.logged("error: mixing: no controller's van3 with a vehicle controller to switch its engine"));
    EXPECT_FALSE(m.frozen(*m.truck));
}

// ---------------------------------------------------------------------------------------------------------
// start

struct CuttingStage : StageWorld {
    // Sets the scene as it stands before the cutter is lowered: marker shown, buttons usable,
    // flatbed held, machine tilted to 18 degrees, "Camera" and `down1` off. Each is the opposite
    // of what the finished stage should leave.
    CuttingStage() : StageWorld(2) {
        hud({"arrowpoint21", "down", "cut1"});
        world().find("arrowpoint21")->getComponent<rw::Sprite>()->visible = true;
        for (const char* name : {"down", "cut1"})
            world().find(name)->getComponent<rw::SpriteButton>()->setEnabled(true);
        make("Camera").addComponent<rw::Camera>()->setEnabled(false);
        flatbed = &body("Model_Trucks_Flatbed", {660.3f, 195.2f, -117.06f});
        flatbed->getComponent<rw::Rigidbody>()->isKinematic = true;
        flatbed->addComponent<down1>()->setEnabled(false);
        machine = &make("machine", {0, 2.2f, 1}, flatbed);
        machine->setLocalEulerAngles({18, 0, 0});
        stop = &make("2ndlevlstop");
        stop->addComponent<rw::BoxCollider>()->isTrigger = true;
        cutter = &make("cutt");
        cutting = cutter->addComponent<start>();
        cutting->check = true;  // cleared at its first frame
        guide = &make("CutGuide");
        next = &make("NextGuide");
        next->setActive(false);
        cutting->arrow = guide->ref();
        cutting->arrow1 = next->ref();
        GameManager::Instance().up = true;
    }
    // The stage disables its own component when it finishes, so the enabled flag doubles as the
    // end signal.
    bool done() { return !cutting->enabled(); }

    rw::GameObject *flatbed = nullptr, *machine = nullptr, *stop = nullptr, *cutter = nullptr;
    rw::GameObject *guide = nullptr, *next = nullptr;
    start* cutting = nullptr;
};

TEST(CuttingStage, FourSecondsAfterTheCutterIsLoweredTheMachineResetsAndTheFlatbedGoesOn) {
    CuttingStage c;
    c.seconds(0.5);
    EXPECT_FALSE(c.cutting->check);  // the scene's value is cleared at the first frame
    EXPECT_TRUE(c.usable("cut1"));
    EXPECT_TRUE(c.shown("arrowpoint21"));

    // Setting `cut` starts the countdown. The half second before it shows that the stage otherwise
    // waits and leaves the HUD alone.
    GameManager::Instance().cut = true;
    c.seconds(1.f / 60);
    EXPECT_FALSE(c.shown("arrowpoint21"));
    EXPECT_FALSE(c.usable("down"));
    EXPECT_FALSE(c.usable("cut1"));
    // The single frame plus 3.9 s is about 3.92 s, so the flatbed must still be held; the next
    // 0.15 s passes the four-second mark at about 4.07 s.
    c.seconds(3.9);
    EXPECT_FALSE(c.done());
    EXPECT_TRUE(c.frozen(*c.flatbed));
    c.seconds(0.15);
    ASSERT_TRUE(c.done());
    const GameManager& gm = GameManager::Instance();
    EXPECT_FALSE(gm.up);
    EXPECT_LT(c.locallyOffBy(*c.machine, {-10, 0, 0}), 0.01f);  // at once
    EXPECT_TRUE(c.world().find("Camera")->getComponent<rw::Camera>()->enabled());
    EXPECT_FALSE(c.guide->activeSelf());
    EXPECT_TRUE(c.next->activeSelf());
    EXPECT_FALSE(c.frozen(*c.flatbed));
    EXPECT_FALSE(c.stop->getComponent<rw::BoxCollider>()->enabled());
    EXPECT_TRUE(c.flatbed->getComponent<down1>()->enabled());
}

}  // namespace
