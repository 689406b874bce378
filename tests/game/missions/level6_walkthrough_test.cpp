// Level 6 from the mission panel to the level-complete dialog on the real play scene, played by its
// walkthrough (content/walkthroughs/level6.yaml) through the input layer, as `--autoplay` plays it: two pallets
// taken, both footings poured, the first pallet unloaded at the bay and the second by the tip at the unloading
// point beside it.
#include "game/missions/level.hpp"
#include "game/state/app_constants.hpp"
#include "platform/content/content_root.hpp"
#include "platform/physics/rigidbody.hpp"
#include "walkthrough_player.hpp"

namespace {

TEST(Level6Walkthrough, PoursBothFootingsUnloadsAPalletAtTheBayAndTipsTheOtherOff) {
    playtest::PlayScene s({6, 1, 1, true});
    missiontest::ScriptPlayer player(s);
    app::InputScript script = missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/level6.yaml");
    int gameOverFrames = 0;
    const auto status = player.play(script, 120, [&] { gameOverFrames += s.controller().gamover ? 1 : 0; });
    ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();

    EXPECT_EQ(gameOverFrames, 0);
    EXPECT_TRUE(s.controller().gamecomplete);
    EXPECT_EQ(s.store.getInt(AppConstants::CHECK_LEVEL_7_LOCKED, 1), 0);

    // Each unloading took one pallet: a second bay entry on the first pass would have ended the level early with
    // the second pallet still on the truck.
    rw::GameObject* holder = s.engine.world().find("lock1");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getComponent<level>()->a, 2);
    EXPECT_TRUE(holder->children().empty());
    for (const char* gone : {"PalletA", "PalletB", "ddddd", "ddddd (1)"})
        EXPECT_EQ(s.engine.world().findIncludingInactive(gone), nullptr) << gone;
    // The pile stands outside the level's group, which the end switched off: all three of its stages show.
    for (const char* shown : {"Unloaded1", "Unloaded2", "Unloaded3"}) EXPECT_TRUE(s.object(shown).activeSelf()) << shown;
    EXPECT_FALSE(s.object("BayArrow").activeSelf());
    EXPECT_FALSE(s.object("Level6").activeSelf());

    // Both pours ran to their end: the cement shows, the forms are full, the truck was let go (and is held
    // again by the level's end) and the pour's camera is off.
    for (const char* form : {"Form1", "Form2"}) EXPECT_TRUE(s.object(form).findChild("Cement")->activeSelf()) << form;
    EXPECT_NEAR(s.object("Sand 3D Model (10)").localPosition().y, 3.65f, 0.01f);
    EXPECT_NEAR(s.object("Sand 3D Model (12)").localPosition().y, 3.3f, 0.01f);
    EXPECT_TRUE(s.object("Model_Trucks_Flatbed 3 (1)").getComponent<rw::Rigidbody>()->isKinematic);
    EXPECT_FALSE(s.active("MixingRig"));
}

}  // namespace
