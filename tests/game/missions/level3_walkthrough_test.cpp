// Level 3 from the mission panel to the level-complete dialog on the real play scene, played by its
// walkthrough (content/walkthroughs/level3.yaml) through the input layer, as `--autoplay` plays it.
#include "game/missions/level.hpp"
#include "game/state/app_constants.hpp"
#include "platform/content/content_root.hpp"
#include "walkthrough_player.hpp"

namespace {

TEST(Level3Walkthrough, UnloadsASlabAtEachDropZoneAndChecksOutAtTheLast) {
    playtest::PlayScene s({3, 1, 1, true});
    missiontest::ScriptPlayer player(s);
    app::InputScript script = missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/level3.yaml");
    int gameOverFrames = 0;
    const auto status = player.play(script, 300, [&] { gameOverFrames += s.controller().gamover ? 1 : 0; });
    ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();

    EXPECT_EQ(gameOverFrames, 0);
    EXPECT_EQ(s.store.getInt(AppConstants::CHECK_LEVEL_4_LOCKED, 1), 0);
    EXPECT_EQ(s.gm().i, 2);
    rw::GameObject& car = s.object("Model_Cars_SUV 1");
    const auto* deliveries = car.getComponent<level>();
    ASSERT_NE(deliveries, nullptr);
    EXPECT_EQ(deliveries->i, 2);
    // Both slabs came off the roof rack and lie at their drop zones, whose arrows and zones are gone.
    rw::GameObject* rack = nullptr;
    for (rw::ObjectRef c : car.children())
        if (s.ref(c).name() == "lock1") rack = &s.ref(c);
    ASSERT_NE(rack, nullptr);
    EXPECT_TRUE(rack->children().empty());
    for (const char* shown : {"Slab1", "Slab3"}) EXPECT_TRUE(s.active(shown)) << shown;
    for (const char* gone : {"DropArrow1", "DropArrow3"}) EXPECT_FALSE(s.active(gone)) << gone;
    for (const char* zone : {"B_slab1Collider", "B_slab3Collider"})
        EXPECT_EQ(s.engine.world().findIncludingInactive(zone), nullptr) << zone;
    // The check-out closed the drop area and showed the pad; the zone it opened ended the level.
    EXPECT_FALSE(s.object("Level3").activeSelf());
    EXPECT_FALSE(s.object("Level31").activeSelf());
    EXPECT_TRUE(s.rendered("Boxloading"));
}

}  // namespace
