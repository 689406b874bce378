// Each level's start on the real play scene: its set-up and first seconds of play log no content fault, and the
// HUD markers show none while the mission panel is up, then only the level's own start marker (a marker of a
// stage the level does not have must never show).
#include <string>
#include <vector>

#include "../gameplay/play_scene_fixture.hpp"
#include "support/log_capture.hpp"
#include "platform/sprites/hud_marker.hpp"
#include "platform/sprites/hud_marker_manager.hpp"

namespace {

/// The indexes of the markers the manager would draw now.
std::vector<int> shownMarkers(playtest::PlayScene& s) {
    const auto* manager = s.object("HudMarkers").getComponent<rw::HudMarkerManager>();
    std::vector<int> shown;
    for (int k = 0; k < manager->count(); ++k) {
        const rw::GameObject* o = s.engine.world().get(manager->markers[size_t(k)]);
        const auto* marker = o ? o->getComponent<rw::HudMarker>() : nullptr;
        if (marker && !marker->hide && marker->isActiveAndEnabled()) shown.push_back(k);
    }
    return shown;
}

TEST(LevelStart, SetUpAndFirstSecondsOfPlayLogNoFault) {
    // Vehicle choices 1 and 2 and choices 3 and 4 set up the truck differently: their cabs and paint slots.
    for (int vehicle : {1, 3})
        for (int level : {1, 2, 3, 4, 5, 6, 7, 8}) {
            SCOPED_TRACE("level " + std::to_string(level) + ", vehicle " + std::to_string(vehicle));
            rw::test::LogCapture log;
            playtest::PlayScene s({level, vehicle, 1});
            s.seconds(0.6);
            s.press("okbtn");
            s.seconds(2);
            for (const std::string& line : log.lines())
                EXPECT_TRUE(line.rfind("error:", 0) != 0 && line.rfind("warning:", 0) != 0) << line;
        }
}

TEST(LevelStart, OnlyTheLevelsStartMarkerShowsOncePlayStarts) {
    struct Case {
        int level;
        int marker;
    };
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        playtest::PlayScene s({c.level, 1, 1});
        s.seconds(0.6);
        EXPECT_EQ(shownMarkers(s), std::vector<int>{});
        s.press("okbtn");
        s.seconds(0.6);
        ASSERT_TRUE(s.gm().b_IsTimeEnable);
        EXPECT_EQ(shownMarkers(s), std::vector<int>{c.marker});
    }
}

}  // namespace
