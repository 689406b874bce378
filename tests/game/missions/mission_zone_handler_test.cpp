// The vehicle's mission-zone handler on the real play scene: its table of zone name x level for every level, what
// each row does, the tag test, and a stage change with no guidance arrow to tell.
#include <functional>
#include <string>
#include <vector>

#include "../gameplay/play_scene_fixture.hpp"
#include "game/missions/arrow_handler.hpp"
#include "game/missions/mission_zone_handler.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace {

using playtest::PlayScene;

const char* const kZones[] = {"Collider1", "Collider2", "Collider3", "Collider31", "Collider4",
                              "Collider5", "Collider6", "Collider7", "Collider8"};

/// The truck enters a trigger zone of that name and tag (the handler rides the drilling truck).
void enter(PlayScene& s, const std::string& zone, const std::string& tag = "MissionCollider") {
    rw::Contact c;
    c.otherName = zone;
    c.otherTag = tag;
    s.engine.world().dispatchContact(s.object("Model_Trucks_Flatbed").ref(), rw::ContactKind::TriggerEnter, c);
}

bool frozen(PlayScene& s, const char* vehicle) { return s.object(vehicle).getComponent<rw::Rigidbody>()->kinematic(); }
bool arrowOn() { return ArrowHandler::instance && ArrowHandler::instance->ArrowOn; }
bool managerOn(PlayScene& s) { return s.object("HudMarkers").getComponent("HudMarkerManager")->enabled(); }

/// The "Arrow" a stage shows (the first active one by that name) is drawn and belongs to the level's own site.
void expectArrowShownIn(PlayScene& s, const std::string& site) {
    const rw::GameObject* arrow = s.engine.world().find("Arrow");
    ASSERT_NE(arrow, nullptr);
    const auto* renderer = arrow->getComponent<rw::MeshRenderer>();
    EXPECT_TRUE(renderer && renderer->enabled());
    const rw::GameObject* root = arrow;
    while (root->parent()) root = root->parent();
    EXPECT_EQ(root->name(), site);
}

/// Where levels 1 and 2 put the flatbed: the first drilling point.
void expectFlatbedPlaced(PlayScene& s) {
    rw::GameObject& truck = s.object("Model_Trucks_Flatbed");
    EXPECT_LT(glm::distance(truck.localPosition(), rw::Vec3(657.3f, 195.2f, -117.06f)), 1e-3f);
    EXPECT_NEAR(truck.localEulerAngles().y, 90, 1e-3f);
}

/// A row for levels 4 to 8: the level's vehicle frozen, the level complete, its group off.
std::function<void(PlayScene&)> finishes(const char* vehicle, const char* group) {
    return [vehicle, group](PlayScene& s) {
        EXPECT_TRUE(frozen(s, vehicle));
        EXPECT_TRUE(s.controller().gamecomplete);
        EXPECT_FALSE(s.object(group).activeSelf());
    };
}

struct Row {
    const char* zone;
    int level;
    bool resumes;  // sets the time scale back to 1
    bool endsGame; // sets the controller's class-wide `gameover`
    std::function<void(PlayScene&)> check;
};

std::vector<Row> rows() {
    return {
        {"Collider1", 1, true, false,
         [](PlayScene& s) {
             EXPECT_TRUE(s.object("Model_Trucks_Flatbed").getComponent("drill")->enabled());
             EXPECT_FALSE(s.object("Level1").activeSelf());
             EXPECT_FALSE(frozen(s, "Model_Trucks_Flatbed"));  // frozen and released: at rest at the point
             expectArrowShownIn(s, "DrillingSite");
             EXPECT_FALSE(managerOn(s));
             EXPECT_FALSE(s.controller().gamecomplete);
             expectFlatbedPlaced(s);
         }},
        {"Collider2", 2, false, false,
         [](PlayScene& s) {
             EXPECT_TRUE(s.object("Model_Trucks_Flatbed").getComponent("reposition")->enabled());
             EXPECT_FALSE(s.object("Level2").activeSelf());
             for (const char* b : {"down", "cut1"}) {
                 EXPECT_TRUE(s.rendered(b)) << b;
                 EXPECT_TRUE(s.buttonEnabled(b)) << b;
             }
             EXPECT_FALSE(s.rendered("PauseBtn"));
             EXPECT_FALSE(s.buttonEnabled("PauseBtn"));
             expectArrowShownIn(s, "Leve2");  // over its own trunk, not level 1's first hole
             EXPECT_FALSE(managerOn(s));
             expectFlatbedPlaced(s);
         }},
        {"Collider3", 3, true, false,
         [](PlayScene& s) {
             EXPECT_EQ(s.gm().i, 2);
             EXPECT_TRUE(s.markerHidden(2));
             EXPECT_TRUE(s.object("Level31").activeSelf());
             EXPECT_FALSE(s.object("Level3").activeSelf());
             EXPECT_FALSE(frozen(s, "Model_Cars_SUV 1"));
             EXPECT_FALSE(s.controller().gamecomplete);
             // 2 s later the loading point and its marker show.
             EXPECT_TRUE(s.markerHidden(3));
             EXPECT_FALSE(s.rendered("Boxloading"));
             s.seconds(1.9);
             EXPECT_FALSE(s.rendered("Boxloading"));
             s.seconds(0.2);
             EXPECT_TRUE(s.rendered("Boxloading"));
             EXPECT_FALSE(s.markerHidden(3));
         }},
        {"Collider31", 3, true, false,
         [](PlayScene& s) {
             EXPECT_TRUE(frozen(s, "Model_Cars_SUV 1"));
             EXPECT_TRUE(s.controller().gamecomplete);
             EXPECT_FALSE(s.object("Level31").activeSelf());
         }},
        {"Collider4", 4, true, true, finishes("Model_Trucks_Flatbed 3", "Level4")},
        {"Collider5", 5, true, false, finishes("Model_Trucks_Flatbed 3 (1)", "Level5")},
        {"Collider6", 6, true, false, finishes("Model_Trucks_Flatbed 3 (1)", "Level6")},
        {"Collider7", 7, true, false, finishes("Model_Trucks_Flatbed 3", "Level7")},
        {"Collider8", 8, true, true, finishes("Model_Trucks_Flatbed 3", "Level8")},
    };
}

/// The level's scene, with the loading point of level 3's second stage that the scene does not have yet.
PlayScene levelScene(int level, int vehicle = 1) {
    return PlayScene({level, vehicle, 1, false, [](PlayScene& p) {
                          rw::World& w = p.engine.world();
                          w.beginBatch();  // the renderer wakes with its mesh set
                          auto* mesh = w.create("Boxloading").addComponent<rw::MeshRenderer>();
                          mesh->mesh = "cube";
                          mesh->setEnabled(false);
                          w.endBatch();
                      }});
}

TEST(MissionZones, EachZoneChangesTheStageOfItsOwnLevelOnly) {
    const std::vector<Row> table = rows();
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlayScene s = levelScene(level);
        s.frames(2);
        ASSERT_TRUE(ArrowHandler::instance);
        s.engine.time().timeScale = 0.5f;
        // The other levels' zones change nothing here but the dialog flag.
        for (const char* zone : kZones) {
            if (MissionZoneHandler::rowFor(zone, level)) continue;
            s.gm().b_IsDialogOpened = level != 6;
            enter(s, zone);
            EXPECT_EQ(s.gm().b_IsDialogOpened, level == 6) << zone;
            EXPECT_FALSE(arrowOn()) << zone;
            EXPECT_FALSE(s.controller().gamecomplete) << zone;
            EXPECT_EQ(s.timeScale(), 0.5f) << zone;
        }
        GameController::gameover = false;
        for (const Row& row : table) {
            if (row.level != level) continue;
            SCOPED_TRACE(row.zone);
            s.engine.time().timeScale = 0.5f;
            ArrowHandler::instance->ArrowOn = false;
            enter(s, row.zone);
            EXPECT_TRUE(arrowOn());
            EXPECT_EQ(s.timeScale(), row.resumes ? 1 : 0.5f);
            EXPECT_EQ(GameController::gameover, row.endsGame);
            row.check(s);
        }
    }
}

TEST(MissionZones, AZoneNotTaggedMissionColliderOnlySetsTheDialogFlag) {
    for (int level : {1, 6}) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlayScene s = levelScene(level);
        s.frames(2);
        enter(s, level == 1 ? "Collider1" : "Collider6", "Untagged");
        EXPECT_EQ(s.gm().b_IsDialogOpened, level == 6);
        EXPECT_FALSE(arrowOn());
        EXPECT_TRUE(s.object("Level" + std::to_string(level)).activeSelf());
        EXPECT_FALSE(s.controller().gamecomplete);
    }
}

TEST(MissionZones, WithNoVehicleChosenTheStageStillChanges) {
    // Play opened without a vehicle choice: no guidance arrow was ever started, so none can be told.
    PlayScene s = levelScene(1, 0);
    s.frames(2);
    ASSERT_FALSE(ArrowHandler::instance);
    enter(s, "Collider1");
    EXPECT_TRUE(s.object("Model_Trucks_Flatbed").getComponent("drill")->enabled());
    EXPECT_FALSE(s.object("Level1").activeSelf());
    expectFlatbedPlaced(s);
}

}  // namespace
