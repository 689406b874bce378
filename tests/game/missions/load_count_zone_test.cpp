// The load-count zones of levels 2, 3, 5, 6 and 8: the two thresholds of every member, a load counted once,
// loads refused while the arm is down, the level and tag tests, and the count shared by a class's zones.
#include <string>
#include <vector>

#include "game/missions/load_count_zone.hpp"
#include "mission_world.hpp"

namespace {

using missiontest::MissionWorld;

struct Member {
    const rw::TypeInfo* type;
    const LoadCountZone::Rule* rule;
    int* count;
};
const Member kMembers[] = {
    {&game::staticType(), &game::kRule, &game::i},    {&game1::staticType(), &game1::kRule, &game1::i},
    {&game2::staticType(), &game2::kRule, &game2::i}, {&game3::staticType(), &game3::kRule, &game3::i},
    {&game4::staticType(), &game4::kRule, &game4::i},
};

/// The zone's world: "BeforeComplete" off to the side, "Harverest" with its body, the zone's `before` object.
struct Site : MissionWorld {
    explicit Site(const Member& m, int level) : MissionWorld(level), member(m) {
        *m.count = 0;  // as the controller does at the start of the member's level
        controller();
        make("BeforeComplete", {6, 1, 0});
        make("Harverest").addComponent<rw::Rigidbody>()->useGravity = false;
        before = &make("Before");
        zone = addZone();
        GameController::down1 = true;
    }
    LoadCountZone* addZone() {
        auto* z = static_cast<LoadCountZone*>(make("Zone").addComponent(*member.type));
        z->before = before->ref();
        return z;
    }
    void load(const std::string& name, const std::string& tag = "Mission") { touch(zone->gameObject(), name, tag); }
    float bannerX() { return world().find("BeforeComplete")->localPosition().x; }
    bool harvesterFrozen() { return world().find("Harverest")->getComponent<rw::Rigidbody>()->kinematic(); }

    const Member& member;
    rw::GameObject* before = nullptr;
    LoadCountZone* zone = nullptr;
};

TEST(LoadCount, EveryMemberSlidesTheBannerInAtItsFirstThresholdAndCompletesAtItsFullCount) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.type->name);
        Site s(m, m.rule->level);
        const auto& names = m.rule->names;
        ASSERT_EQ(int(names.size()), m.rule->fullCount);
        for (int k = 0; k < m.rule->fullCount; ++k) {
            s.load(names[size_t(k)]);
            EXPECT_EQ(*m.count, k + 1);
            EXPECT_TRUE(s.zone->counted(size_t(k)));
            if (k + 1 == m.rule->firstThreshold) {
                // The banner slides to x 0 in 0.5 s; `before` goes 1 s after the threshold.
                s.seconds(0.55);
                EXPECT_NEAR(s.bannerX(), 0, 1e-4f);
                EXPECT_TRUE(s.before->activeSelf());
                s.seconds(0.5);
                EXPECT_FALSE(s.before->activeSelf());
            } else if (k + 1 < m.rule->firstThreshold) {
                s.seconds(0.6);
                EXPECT_EQ(s.bannerX(), 6);
            }
            EXPECT_EQ(s.controller().gamecomplete, k + 1 == m.rule->fullCount);
        }
        EXPECT_TRUE(s.harvesterFrozen());
    }
}

TEST(LoadCount, ALoadCountsOncePerZoneAndTheZonesOfAClassShareTheCount) {
    Site s(kMembers[0], 2);
    s.load("colider1");
    s.load("colider1");  // the same load leaving and entering again
    EXPECT_EQ(game::i, 1);
    LoadCountZone* second = s.addZone();
    s.touch(second->gameObject(), "colider1", "Mission");
    EXPECT_EQ(game::i, 2);
    EXPECT_TRUE(second->counted(0));
    EXPECT_FALSE(second->counted(1));
}

TEST(LoadCount, LoadsAreRefusedWhileTheArmIsDownAndCountWhenTheyComeBack) {
    Site s(kMembers[1], 3);
    GameController::down1 = false;
    s.load("colider11");
    EXPECT_EQ(game1::i, 0);
    EXPECT_FALSE(s.zone->counted(0));
    GameController::down1 = true;
    s.load("colider11");
    EXPECT_EQ(game1::i, 1);
}

TEST(LoadCount, OtherTagsNamesAndLevelsChangeNothing) {
    struct Case {
        const char* what;
        int level;
        const char* name;
        const char* tag;
    };
    for (const Case& c : {Case{"untagged load", 2, "colider1", "Untagged"}, Case{"unknown name", 2, "colider9", "Mission"},
                          Case{"another level", 3, "colider1", "Mission"}}) {
        SCOPED_TRACE(c.what);
        Site s(kMembers[0], c.level);
        game::i = 2;  // one short of the banner
        s.load(c.name, c.tag);
        EXPECT_EQ(game::i, 2);
        game::i = 3;  // at the banner's count: an entry that passes the first test slides it in, others do not
        s.load(c.name, c.tag);
        s.seconds(0.6);
        const bool slides = std::string(c.tag) == "Mission" && c.level == 2;
        EXPECT_EQ(s.bannerX() == 0, slides);
        game::i = 4;
        s.load(c.name, c.tag);
        EXPECT_EQ(s.controller().gamecomplete, slides);
    }
}

}  // namespace
