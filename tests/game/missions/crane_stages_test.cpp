// The crane-and-cutter stop, the flatbed's second stop, the finishing zone, road laying, the tipper's unloading
// point and the arm button's loading point, each in a small world of its own.
#include <string>
#include <vector>

#include "game/missions/active.hpp"
#include "game/missions/arm_button_zone.hpp"
#include "game/missions/crane_position.hpp"
#include "game/missions/developroad.hpp"
#include "game/missions/down1.hpp"
#include "game/missions/repeattex.hpp"
#include "game/missions/truckdown.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/camera.hpp"
#include "stage_world.hpp"

namespace {

using missiontest::StageWorld;

// ---------------------------------------------------------------------------------------------------------
// cranePosition

struct CraneStop : StageWorld {
    // The zone, flatbed and camera are set to values that parking must change, so each later check
    // can tell a parked truck from an untouched one. Parking drives the flatbed from x 600 to 640
    // and turns it by 45 degrees.
    CraneStop() : StageWorld(2) {
        hud({"PauseBtn", "down", "cut1", "left", "arrowpoint11", "arrowpoint21", "arrowpoint31", "Arrow4"});
        usableAtStart("PauseBtn");
        // Twelve markers give indices 0 to 11, which takes in marker 10, the one parking is
        // expected to hide.
        markers(12);
        for (const char* name : repeattex::kSurfaces) {
            world().beginBatch();
            rw::GameObject& o = make(name);
            o.addComponent<rw::MeshRenderer>()->mesh = "cube";
            // The speed has to start above zero, because the parking test reads a speed of 0 as
            // proof that the surfaces were stopped.
            o.addComponent<repeattex>()->scrollSpeed = 1;
            world().endBatch();
        }
        flatbed = &body("Model_Trucks_Flatbed", {600, 195, -100});
        camera = &make("CraneCamera");
        // The close-up camera starts switched off, so finding it active later can only come from
        // the parking.
        camera->setActive(false);
        rw::GameObject& zone = make("CraneZone");
        zone.addComponent<rw::BoxCollider>()->isTrigger = true;
        crane = zone.addComponent<cranePosition>();
        crane->pos = {640, 195.2f, -110};
        crane->rot = {0, 45, 0};
        crane->camer = camera->ref();
        engine.frame(1.f / 60);  // the zone's first frame
    }
    // Switches the button component on directly and leaves its picture alone. Without this the
    // parking test could not tell a pause button that was disabled from one that was never usable.
    void usableAtStart(const char* name) { world().find(name)->getComponent<rw::SpriteButton>()->setEnabled(true); }
    // The default name is the one the parking reacts to. Tests pass another name when they want
    // the guidance to run without a parking.
    void stayed(const char* who = "Colliders") { stay(crane->gameObject(), who); }
    /// Which of the four guidance arrows show, in the order arrowpoint11, 21, 31, Arrow4.
    std::vector<bool> arrows() {
        return {shown("arrowpoint11"), shown("arrowpoint21"), shown("arrowpoint31"), shown("Arrow4")};
    }

    // These point at objects that belong to the world, so they are valid only while this fixture
    // lives and the objects are not destroyed.
    rw::GameObject* flatbed = nullptr;
    rw::GameObject* camera = nullptr;
    cranePosition* crane = nullptr;
};

// Three contacts cover the life of the parking: a wrong name leaves the truck alone, the right
// name parks it, and the right name again after the truck has moved must not pull it back.
TEST(CranePosition, ParksTheFlatbedOnceAndSwitchesTheHudToTheArmCutterAndSwing) {
    CraneStop c;
    c.stayed("Chassis");  // not the truck's sensor: no parking
    EXPECT_FALSE(c.crane->stopTrigger);
    EXPECT_TRUE(c.near(c.flatbed->localPosition(), {600, 195, -100}));

    c.stayed();
    EXPECT_TRUE(c.crane->stopTrigger);
    EXPECT_TRUE(c.camera->activeSelf());
    EXPECT_TRUE(c.markerHidden(10));
    EXPECT_FALSE(c.usable("PauseBtn"));
    // Picture and button are separate states: a control can be usable without being visible. Both
    // are therefore checked for each of the three controls.
    for (const char* button : {"down", "cut1", "left"}) {
        EXPECT_TRUE(c.shown(button)) << button;
        EXPECT_TRUE(c.usable(button)) << button;
    }
    EXPECT_TRUE(c.near(c.flatbed->localPosition(), {640, 195.2f, -110}));
    EXPECT_LT(c.turnedOffBy(*c.flatbed, {0, 45, 0}), 0.01f);
    EXPECT_TRUE(c.frozen(*c.flatbed));
    for (const char* name : repeattex::kSurfaces)
        EXPECT_EQ(c.world().find(name)->getComponent<repeattex>()->scrollSpeed, 0) << name;
    // No control has been used yet, so the guidance run by this same contact stays on its first
    // arrow.
    EXPECT_EQ(c.arrows(), (std::vector<bool>{true, false, false, false}));

    // Parked once: it is not held afterwards.
    c.flatbed->setLocalPosition({650, 195.2f, -110});
    // This is the contact that parked the truck before, and the truck now stands 10 units past the
    // hold position. Only a parking that happens once leaves it at x 650.
    c.stayed();
    EXPECT_TRUE(c.near(c.flatbed->localPosition(), {650, 195.2f, -110}));
}

// Walks the guidance through one contact per row and then through its two timed endings. Progress
// is kept in the component between contacts, so each row builds on the one before it.
TEST(CranePosition, GuidesThroughArmCutterArmAndSwingOneRowPerContactStep) {
    CraneStop c;
    c.stayed();
    GameManager& gm = GameManager::Instance();
    struct Row {
        const char* what;
        bool up, cut, left;
        int i;
        std::vector<bool> arrows;
    };
    // The order of the rows matters. The arm has to be raised, then the cutter lowered, then the
    // arm lowered again, and the row that repeats its inputs shows that a contact alone does not
    // advance the guidance while the swing is still missing.
    const Row rows[] = {
        {"nothing done yet", false, false, false, 1, {true, false, false, false}},
        {"arm raised", true, false, false, 2, {false, true, false, false}},
        {"cutter lowered", true, true, false, 3, {true, false, false, false}},
        {"arm lowered", false, true, false, 4, {false, false, true, false}},
        {"still unswung", false, true, false, 4, {false, false, true, false}},
        {"swung", false, true, true, 5, {false, false, false, true}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // All three inputs are written on every row, so a row never depends on a value left by the
        // previous one. This is how the arm can go back down in the fourth row while the cutter
        // stays lowered.
        gm.up = r.up;
        gm.cut = r.cut;
        gm.left = r.left;
        c.stayed("Anything");  // the guidance runs whoever is in the zone
        EXPECT_EQ(c.crane->i, r.i);
        EXPECT_EQ(c.arrows(), r.arrows);
    }
    // Everything done at once advances one row per step, not all rows in one.
    c.stayed("Anything");
    EXPECT_TRUE(c.shown("arrowpoint21"));
    EXPECT_EQ(c.crane->i, 5);
    // Time, and not another contact, takes the guidance on from 5 to 6 here. The extra 0.05 s
    // leaves room for the frame on which a two-second delay lands.
    c.seconds(2.05);
    EXPECT_FALSE(c.shown("Arrow4"));
    EXPECT_EQ(c.crane->i, 6);
    c.stayed("Anything");
    // The two waits bracket the moment the last arrow goes: it still shows 2.9 s after the contact
    // above and is gone at 3.05 s.
    c.seconds(2.9);
    EXPECT_TRUE(c.shown("arrowpoint21"));
    c.seconds(0.15);
    EXPECT_FALSE(c.shown("arrowpoint21"));
}

// Covers the two orders in which parking and guidance can meet. In the first the arm is already
// raised on arrival, in the second the guidance is past its start before the truck parks.
TEST(CranePosition, AnArmRaisedBeforeParkingAdvancesOnTheParkingStepAndMarkerTenOnlyGoesAtStepOne) {
    {
        CraneStop c;
        GameManager::Instance().up = true;
        c.stayed();
        EXPECT_TRUE(c.markerHidden(10));
        // One contact both parks and advances. Marker 10 is hidden as well, so the parking's work
        // on the marker has to come before the guidance moves on from 1 to 2.
        EXPECT_EQ(c.crane->i, 2);
        EXPECT_EQ(c.arrows(), (std::vector<bool>{false, true, false, false}));
    }
    {
        CraneStop c;
        // Writing the value directly skips the earlier contacts. Parking itself does not depend on
        // it, as the latch below shows, but the marker is left visible.
        c.crane->i = 3;  // the guidance left step 1 before the truck was parked
        c.stayed();
        EXPECT_FALSE(c.markerHidden(10));
        EXPECT_TRUE(c.crane->stopTrigger);
    }
}

// ---------------------------------------------------------------------------------------------------------
// down1

TEST(SecondStop, AChildTaggedZoneParksAndFreezesTheFlatbedForTheCutterEvenWhileDisabled) {
    // The two other tags are negative cases: the same zone and the same truck must then show no
    // change in position, rotation, freezing, button or arrow.
    for (const char* tag : {"child", "stop", "Untagged"}) {
        SCOPED_TRACE(tag);
        StageWorld w(2);
        w.hud({"cut1", "arrowpoint21"});
        rw::GameObject& flatbed = w.body("Model_Trucks_Flatbed", {660.3f, 195.2f, -117.06f});
        // The component is switched off before the contact, so the handler has to act without
        // looking at its own enabled state. A guard on that state would make the "child" case
        // fail.
        flatbed.addComponent<down1>()->setEnabled(false);
        w.touch(flatbed, "ChildZone", tag);
        const bool parks = std::string(tag) == "child";
        EXPECT_EQ(w.near(flatbed.localPosition(), {675.6f, 195.2f, -120}), parks);
        // The angle is compared inside the equality so that the check works both ways: within 0.01
        // degrees of the target when parked, and clearly off it for the other tags.
        EXPECT_EQ(w.turnedOffBy(flatbed, {0, 94, 0}) < 0.01f, parks);
        EXPECT_EQ(w.frozen(flatbed), parks);
        EXPECT_EQ(w.usable("cut1"), parks);
        EXPECT_FALSE(w.shown("cut1"));  // its picture is left alone
        EXPECT_EQ(w.shown("arrowpoint21"), parks);
    }
}

// ---------------------------------------------------------------------------------------------------------
// active

TEST(FinishingZone, AnActiveTaggedEntrySwapsTheObjectsAndCompletesTwoSecondsLater) {
    // "child" is the tag the flatbed's second stop answers to, so it makes a useful negative case:
    // this zone must ignore it.
    for (const char* tag : {"active", "child"}) {
        SCOPED_TRACE(tag);
        StageWorld w(2);
        w.hud({"arrowpoint21"});
        // The arrow is made visible by hand, because the zone is expected to hide it and a hidden
        // arrow would prove nothing.
        w.world().find("arrowpoint21")->getComponent<rw::Sprite>()->visible = true;
        rw::GameObject& before = w.make("Before");
        rw::GameObject& after = w.make("After");
        after.setActive(false);
        rw::GameObject& crate = w.make("Crate");
        rw::GameObject& zone = w.make("FinishZone");
        zone.addComponent<rw::BoxCollider>()->isTrigger = true;
        auto* finish = zone.addComponent<active>();
        finish->child = before.ref();
        finish->child1 = after.ref();
        finish->box1 = crate.ref();
        w.touch(zone, "Load", tag);
        const bool fires = std::string(tag) == "active";
        EXPECT_EQ(before.activeSelf(), !fires);
        EXPECT_EQ(after.activeSelf(), fires);
        EXPECT_EQ(crate.activeSelf(), !fires);
        EXPECT_EQ(w.shown("arrowpoint21"), !fires);
        // The checks sit on both sides of the two-second delay: not complete at 1.95 s, complete
        // at 2.05 s. With the wrong tag the level must stay incomplete at both.
        w.seconds(1.95);
        EXPECT_FALSE(w.controller().gamecomplete);
        w.seconds(0.1);
        EXPECT_EQ(w.controller().gamecomplete, fires);
    }
}

// ---------------------------------------------------------------------------------------------------------
// developroad

TEST(RoadLaying, EachMarkerLaysItsLevelsStretch) {
    struct Case {
        int level;
        const char* tag;
        int stretch;  // index among collid, collid1 ... collid14; -1 for none
    };
    // In level 7 a tag n lays index n - 1, so "6" gives 5. In level 8 the tags "1" to "6" are
    // shifted by 8, so "4" gives 12, while "8" gives 7. The level 2 rows show that "7" and "9"
    // work outside level 7 too, whereas "1" and "6" do not. Tags outside these lay nothing.
    const Case cases[] = {
        {7, "1", 0},  {7, "6", 5},   {7, "7", 6},  {7, "9", 8},  {8, "1", 9},  {8, "4", 12}, {8, "6", 14},
        {8, "8", 7},  {2, "1", -1},  {2, "6", -1}, {2, "7", 6},  {2, "9", 8},  {7, "10", -1}, {8, "0", -1},
        {7, "Untagged", -1}, {8, "MissionCollider", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", marker " + c.tag);
        // Every case gets a fresh world, since a stretch stays once laid and would spoil the next
        // case.
        StageWorld w(c.level);
        rw::GameObject& truck = w.make("Model_Trucks_Flatbed 3");
        auto* road = truck.addComponent<developroad>();
        road->setEnabled(false);  // the level tests decide, not the switch
        std::vector<rw::GameObject*> stretches;
        // The component's own table of members supplies the order, so index k here, the stretch
        // number in a case and the printed name all mean the same member.
        for (size_t k = 0; k < developroad::kStretches.size(); ++k) {
            rw::GameObject& s = w.make(std::string("Stretch") + std::to_string(k));
            s.setActive(false);
            road->*developroad::kStretches[k] = s.ref();
            stretches.push_back(&s);
        }
        w.touch(truck, "Marker", c.tag);
        // Every stretch is checked, not only the expected one, so a marker that laid a second
        // stretch would fail. With -1 no index matches and all of them must still be inactive.
        for (size_t k = 0; k < stretches.size(); ++k)
            EXPECT_EQ(stretches[k]->activeSelf(), int(k) == c.stretch) << developroad::kStretchNames[k];
    }
}

// Marker "3" is entered before "2" to show that no earlier stretch is required. Its second entry
// shows that a repeat does not switch the stretch off again.
TEST(RoadLaying, StretchesAppearInTheOrderTheMarkersAreEnteredAndStay) {
    StageWorld w(7);
    rw::GameObject& truck = w.make("Model_Trucks_Flatbed 3");
    auto* road = truck.addComponent<developroad>();
    rw::GameObject& second = w.make("Second");
    rw::GameObject& third = w.make("Third");
    second.setActive(false);
    third.setActive(false);
    // Index n - 1 applies in level 7, so tag "2" belongs to collid1 and tag "3" to collid2. The
    // other stretch references stay unset because their markers are not entered.
    road->collid1 = second.ref();
    road->collid2 = third.ref();
    w.touch(truck, "Marker3", "3");
    EXPECT_TRUE(third.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    w.touch(truck, "Marker2", "2");
    w.touch(truck, "Marker3", "3");
    EXPECT_TRUE(second.activeSelf());
    EXPECT_TRUE(third.activeSelf());
}

// ---------------------------------------------------------------------------------------------------------
// truckdown

struct Tipper : StageWorld {
    // Builds the unloading point with the vehicle 10 units away from the hold position on two
    // axes, and with Level1 on and Level11 off, so that both the hold and the group swap can be
    // observed.
    Tipper() : StageWorld(6) {
        hud({"dumb", "arrowpoint11"});
        markers(12);
        vehicle = &body(truckdown::kVehicle, {470, 195.4f, -140});
        // The load is a plain object without a Rigidbody. Dropping it therefore means giving it
        // one, and the test with a body of its own covers the other path.
        load = &make("rock99", {470, 198, -142});
        tech = &make("tech");
        tech->addComponent<rw::BoxCollider>();
        camera = &make("TipperCamera");
        camera->setActive(false);
        GameManager& gm = GameManager::Instance();
        rw::GameObject& l1 = make("Level1");
        rw::GameObject& l11 = make("Level11");
        l11.setActive(false);
        gm.go_Level1 = l1.ref();
        gm.go_Level11 = l11.ref();
        rw::GameObject& zone = make("UnloadingPoint");
        point = zone.addComponent<truckdown>();
        point->camer1 = camera->ref();
        point->pos = {480, 195.4f, -150};
        point->rot = {0, 180, 0};
    }
    void stayed(const char* tag) { stay(point->gameObject(), "Something", tag); }
    // A load without a body and a load with a kinematic body both count as not falling. The null
    // test comes first, so the body is only read when there is one.
    bool loadFalls() {
        auto* b = load->getComponent<rw::Rigidbody>();
        return b && !b->kinematic();
    }

    rw::GameObject *vehicle = nullptr, *load = nullptr, *tech = nullptr, *camera = nullptr;
    truckdown* point = nullptr;
};

// Follows a full unloading: a first contact, the parking, the hold, the raised body, the delayed
// completion and the release. The tags alternate to show which steps depend on "Mission6" and
// which run on any contact.
TEST(UnloadingPoint, HoldsTheVehicleOffersTheTipperAndDropsTheLoadWhenTheBodyIsRaised) {
    Tipper t;
    GameManager& gm = GameManager::Instance();
    t.stayed("Untagged");
    // The first contact of any kind swaps level 1's groups and parks nothing.
    EXPECT_TRUE(t.point->check3);
    EXPECT_TRUE(t.world().get(gm.go_Level11)->activeSelf());
    EXPECT_FALSE(t.world().get(gm.go_Level1)->activeSelf());
    EXPECT_FALSE(t.point->chek4);
    EXPECT_FALSE(t.frozen(*t.vehicle));

    t.stayed("Mission6");
    EXPECT_TRUE(t.near(t.vehicle->localPosition(), {480, 195.4f, -150}));
    EXPECT_TRUE(t.frozen(*t.vehicle));
    EXPECT_TRUE(t.shown("dumb"));
    EXPECT_TRUE(t.usable("dumb"));
    EXPECT_TRUE(t.markerHidden(11));
    EXPECT_TRUE(t.camera->activeSelf());
    EXPECT_TRUE(t.shown("arrowpoint11"));
    EXPECT_TRUE(t.point->chek4);
    // Held on every such step.
    t.vehicle->setLocalPosition({481, 195.4f, -150});
    t.stayed("Mission6");
    EXPECT_TRUE(t.near(t.vehicle->localPosition(), {480, 195.4f, -150}));
    EXPECT_FALSE(t.loadFalls());

    // The drop is triggered by the flag together with a contact whose tag does not park, so once
    // the tipper is raised the tag no longer matters.
    gm.dum = true;
    t.stayed("Untagged");
    EXPECT_FALSE(t.shown("arrowpoint11"));
    EXPECT_TRUE(t.loadFalls());
    EXPECT_TRUE(t.point->check9);
    // Completion falls between 0.95 s and 1.05 s after the drop. The collider of "tech" is only
    // looked at after the second wait, so the test fixes that it is off by then and not the exact
    // moment.
    t.seconds(0.95);
    EXPECT_FALSE(t.controller().gamecomplete);
    t.seconds(0.1);
    EXPECT_FALSE(t.tech->getComponent<rw::BoxCollider>()->enabled());
    EXPECT_TRUE(t.controller().gamecomplete);

    // Unloaded: the vehicle is no longer held.
    t.vehicle->setLocalPosition({490, 195.4f, -150});
    // This contact held the vehicle earlier. With the load dropped it must leave the vehicle at x
    // 490 instead of moving it back to 480.
    t.stayed("Mission6");
    EXPECT_TRUE(t.near(t.vehicle->localPosition(), {490, 195.4f, -150}));
}

// Parking and drop happen in one contact here. The existing body has to be made non-kinematic,
// because adding another would leave the original frozen and the count at 2.
TEST(UnloadingPoint, ALoadThatAlreadyHasAFrozenBodyIsLetGoRatherThanGivenASecond) {
    Tipper t;
    auto* own = t.load->addComponent<rw::Rigidbody>();
    own->isKinematic = true;
    GameManager::Instance().dum = true;
    t.stayed("Mission6");
    EXPECT_FALSE(own->kinematic());
    int bodies = 0;
    // Counts by walking the component list, since a lookup by type returns a single component and
    // could not reveal a duplicate.
    for (const auto& c : t.load->components()) bodies += dynamic_cast<const rw::Rigidbody*>(c.get()) ? 1 : 0;
    EXPECT_EQ(bodies, 1);
}

// The point has never parked the vehicle here, as the unset chek4 shows, yet the drop and the
// completion about a second later follow all the same.
TEST(UnloadingPoint, TheTipperRaisedBeforeParkingDropsTheLoadOnAnyContact) {
    Tipper t;
    GameManager::Instance().dum = true;
    t.stayed("Untagged");
    EXPECT_FALSE(t.point->chek4);
    EXPECT_TRUE(t.loadFalls());
    t.seconds(1.05);
    EXPECT_TRUE(t.controller().gamecomplete);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// ArmButtonZone

struct LoadingPoint : StageWorld {
    // The load starts inactive and the zone receives the arrow as its hint, so handing over shows
    // as two changes: the load appears and the arrow goes.
    LoadingPoint() : StageWorld(3) {
        hud({"down", "arrowpoint11"});
        load = &make("Crates");
        load->setActive(false);
        rw::GameObject& zone = make("LoadingPoint");
        zone.addComponent<rw::BoxCollider>()->isTrigger = true;
        point = zone.addComponent<ArmButtonZone>();
        point->hint = world().find("arrowpoint11")->ref();
        point->load = load->ref();
    }
    // The default tag is what marks the contact as the vehicle. The object name stays the same in
    // the negative case, so the tag alone makes the difference.
    void vehicle(rw::ContactKind kind, const char* tag = "Hadler") {
        touch(point->gameObject(), "Model_Cars_SUV 1", tag, kind);
    }

    rw::GameObject* load = nullptr;
    ArmButtonZone* point = nullptr;
};

// Takes the vehicle through entering, staying and leaving. Entry offers the button, a stay with
// the arm up hands over the load, and leaving withdraws the button without touching the arm flag.
TEST(LoadingPoint, OffersTheArmButtonWhileTheVehicleIsInItAndHandsTheLoadOverOnceTheArmIsUp) {
    LoadingPoint p;
    p.vehicle(rw::ContactKind::TriggerEnter, "Mission");  // a load riding past is not the vehicle
    EXPECT_FALSE(p.shown("down"));
    EXPECT_FALSE(p.usable("down"));

    p.vehicle(rw::ContactKind::TriggerEnter);
    EXPECT_TRUE(p.shown("down"));
    EXPECT_TRUE(p.usable("down"));
    EXPECT_TRUE(p.shown("arrowpoint11"));
    EXPECT_FALSE(p.load->activeSelf());

    // A pause put the button's picture away: the next step in the zone brings it back.
    HudControls::hide(p.world(), "down", "test");
    p.vehicle(rw::ContactKind::TriggerStay);
    EXPECT_TRUE(p.shown("down"));

    GameController::down1 = true;  // the arm button pressed
    p.vehicle(rw::ContactKind::TriggerStay);
    EXPECT_FALSE(p.shown("arrowpoint11"));
    EXPECT_TRUE(p.load->activeSelf());

    // Leaving, the button goes: a second press on the way would lower the flag the load's count waits for.
    p.vehicle(rw::ContactKind::TriggerExit);
    EXPECT_FALSE(p.shown("down"));
    EXPECT_FALSE(p.usable("down"));
    EXPECT_TRUE(GameController::down1);
}

// A flag left up by an earlier level: the load comes at once, and the button is offered all the same, so the
// player presses it as in a level played from its start.
TEST(LoadingPoint, WithTheArmLeftRaisedHandsTheLoadOverAtOnceAndStillOffersTheButton) {
    LoadingPoint p;
    GameController::down1 = true;
    // A single entry is enough for the handover, with no stay needed. The arrow is not left
    // showing, because the arm it points to is already up.
    p.vehicle(rw::ContactKind::TriggerEnter);
    EXPECT_TRUE(p.load->activeSelf());
    EXPECT_TRUE(p.shown("down"));
    EXPECT_TRUE(p.usable("down"));
    EXPECT_FALSE(p.shown("arrowpoint11"));
}
