// The labels' pop-up: once per run of the game, "tag1" to "tag7" grow after half a second, and each growth's
// completion shrinks "tag1" to "tag8" away 10 s later.
#include <string>

#include "game/missions/tag_scrript.hpp"
#include "mission_world.hpp"

namespace {

using missiontest::MissionWorld;

struct Labelled : MissionWorld {
    Labelled() : MissionWorld(1) {
        for (int n = 1; n <= 8; ++n) labels.push_back(&make("tag" + std::to_string(n), {float(n), 3, 0}));
        for (rw::GameObject* l : labels) l->setLocalScale(rw::Vec3(0));
    }
    tagScrript& addPopUp() { return *make("Labels").addComponent<tagScrript>(); }
    float scaleOf(int n) const { return labels[size_t(n - 1)]->localScale().x; }

    std::vector<rw::GameObject*> labels;
};

TEST(LabelPopUp, GrowsSevenThenShrinksEightTenSecondsLater) {
    Labelled w;
    w.labels[7]->setLocalScale(rw::Vec3(1));  // an eighth label the scene shows from the start
    w.addPopUp();
    const float dt = 0.05f;
    struct Moment {
        double at;       // seconds since the first frame
        float first7;    // scale of labels 1 to 7
        float eighth;
    };
    // Asked at the first frame's update (0.05 s): growth over 0.55 .. 1.55 s; the shrink is asked at the frame
    // that sees the growth end, so it runs over 11.55 .. 12.55 s, give or take a frame.
    const Moment moments[] = {{0.5, 0, 1}, {1.05, 0.5f, 1}, {1.6, 1, 1}, {11.5, 1, 1}, {12.05, 0.5f, 0.5f},
                              {12.7, 0, 0}};
    double now = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(std::to_string(m.at) + " s");
        w.seconds(m.at - now, dt);
        now = m.at;
        for (int n = 1; n <= 7; ++n) {
            EXPECT_NEAR(w.scaleOf(n), m.first7, 0.06f) << "tag" << n;
            EXPECT_EQ(w.labels[size_t(n - 1)]->localScale(), rw::Vec3(w.scaleOf(n)));  // all three axes
        }
        EXPECT_NEAR(w.scaleOf(8), m.eighth, 0.06f);
    }
    EXPECT_FALSE(GameManager::Instance().firsttimetag);
    EXPECT_EQ(w.engine.system<rw::TweenRunner>()->count(), 0u);  // seven completions, one shrink each
}

TEST(LabelPopUp, RunsOncePerProcessAndNotWithoutShowtag) {
    {
        Labelled w;
        w.addPopUp();
        w.seconds(14);
        // The next scene with the pop-up (a reload): the record says it ran, so the labels stay hidden.
        for (rw::GameObject* l : w.labels) l->setLocalScale(rw::Vec3(0));
        w.addPopUp();
        w.seconds(3);
        for (int n = 1; n <= 8; ++n) EXPECT_EQ(w.scaleOf(n), 0) << "tag" << n;
        EXPECT_FALSE(GameManager::Instance().firsttimetag);
    }
    Labelled w;
    GameManager::Instance().showtag = false;
    w.addPopUp();
    w.seconds(3);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(w.scaleOf(n), 0) << "tag" << n;
    EXPECT_TRUE(GameManager::Instance().firsttimetag);  // not run, so still to run
}

TEST(LabelPopUp, AMissingLabelIsNamedAndTheOthersStillPopUp) {
    Labelled w;
    w.world().destroy(*w.labels[2]);
    w.labels[2] = nullptr;
    w.engine.frame(0.01f);  // gone at the frame's end
    w.addPopUp();
    w.seconds(2);
    for (int n : {1, 2, 4, 7}) EXPECT_NEAR(w.scaleOf(n), 1, 1e-3f) << "tag" << n;
    int said = 0;
    for (const std::string& line : w.log.lines()) said += line.find("no active label 'tag3'") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
