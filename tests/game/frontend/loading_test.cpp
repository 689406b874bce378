// The loading screen with time driven by hand: its timings, its bar, its title, and how it leaves the play
// scene (and every other scene) behind.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../gameplay/ads_probe.hpp"
#include "../gameplay/play_scene_fixture.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"

namespace {

using playtest::PlayScene;

/// A scene like the level selection's: a loading screen and nothing of the play scene.
class SelectionScene : public ::testing::Test {
protected:
    SelectionScene() {
        GameManager::ResetForTests();  // a fresh record: `gameplay` is set, yet no play scene is open
        device.forceReachability(rw::Reachability::None);
        engine.provide(&store);
        engine.provide(&device);
        playtest::setUpPlayEngine(engine, false);
        engine.scenes().setReader(std::make_shared<rw::YamlSceneReader>(engine.types()));
        engine.scenes().setBuildList({{1, "Selection", temp.write("selection.yaml", kSelection)},
                                      {2, "Gameplay", playtest::playScenePath()},
                                      {3, "Broken", temp.write("broken.yaml", "objects:\n  - name: [\n")}});
        if (const rw::Status loaded = engine.scenes().loadNow(*engine.scenes().entry(1)); !loaded)
            ADD_FAILURE() << loaded.error();
        engine.frame(playtest::kFrame);
        loading = Loading::instance.get();
    }
    ~SelectionScene() override { engine.world().clear(); }

    // Runs whole frames until s is reached, so a time between two frames is rounded up. The 1e-6
    // keeps the rounding error of the repeated addition from adding a frame when s is an exact
    // number of them.
    void seconds(double s) {
        for (double t = 0; t + 1e-6 < s; t += playtest::kFrame) engine.frame(playtest::kFrame);
    }
    // Panel starts inactive, so the search has to include inactive objects. The result is not
    // checked: the name must exist in the current scene.
    rw::GameObject& object(const char* name) { return *engine.world().findIncludingInactive(name); }

    // Both anchors of Fill start at x = 0, which gives the bar no width; its anchorMax.x then
    // serves as the progress from 0 to 1.
    static constexpr const char* kSelection = R"(
objects:
  - name: Loading
    components:
      - {type: Loading, LoadingObj: Canvas/Panel, LoadingTitile: Canvas/Panel/Title, LoadingAd: dialogs/video_offer,
         LoadingBar: Canvas/Panel/Fill}
  - name: Canvas
    components: [{type: UiCanvas}]
    children:
      - name: Panel
        active: false
        components: [{type: UiRect}]
        children:
          - name: Title
            components: [{type: UiRect, sizeDelta: [10, 10]}, {type: UiImage, sprite: dialogs/header}]
          - name: Fill
            components: [{type: UiRect, anchorMin: [0, 0], anchorMax: [0, 1]}]
)";

    rw::test::TempDir temp;
    rw::test::LogCapture log;
    rw::Engine engine;
    rw::KeyValueStore store;
    rw::Device device;
    Loading* loading = nullptr;
};

TEST_F(SelectionScene, ShowsThePanelAtOnceAsksForAnAdvertAtTwoSecondsAndLoadsAtFour) {
    device.forceReachability(rw::Reachability::Lan);
    auto ads = AdsProbe::add(engine);
    seconds(0.5);
    ASSERT_TRUE(ads->interstitialReady());
    ASSERT_NE(loading, nullptr);
    loading->LoadingScreen(2, 2);
    EXPECT_TRUE(object("Panel").activeSelf());
    seconds(1.9);
    EXPECT_EQ(ads->shows(), 0);
    seconds(0.2);
    EXPECT_EQ(ads->shows(), 1);
    ads->close();
    seconds(1.7);
    EXPECT_EQ(engine.scenes().activeIndex(), 1);
    // The load starts at four seconds and then takes as many frames as the play scene has slices.
    seconds(0.3);
    for (int frame = 0; frame < 240 && engine.scenes().activeIndex() != 2; ++frame) engine.frame(playtest::kFrame);
    EXPECT_EQ(engine.scenes().activeIndex(), 2);
    EXPECT_NE(engine.world().find("GamePlay"), nullptr);
}

// The bar fills from empty over the wait and then follows the load, never going back.
TEST_F(SelectionScene, TheBarFillsOverTheWaitAndThenFollowsTheLoad) {
    loading->LoadingScreen(2, 2);
    std::vector<float> bar;
    while (engine.scenes().activeIndex() == 1 && bar.size() < 1000) {
        bar.push_back(object("Fill").getComponent<rw::UiRect>()->anchorMax.x);
        engine.frame(playtest::kFrame);
    }
    ASSERT_EQ(engine.scenes().activeIndex(), 2);
    ASSERT_GT(bar.size(), 200u);  // four seconds of frames
    EXPECT_EQ(bar.front(), 0);
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    EXPECT_GT(bar[60], 0.1f) << "a second in, the bar already moves";
    EXPECT_LT(bar[60], bar[180]);
    EXPECT_GT(bar.back(), 0.6f);
    EXPECT_LT(bar.back(), 1);
}

TEST_F(SelectionScene, OnlineTheTitleAnnouncesTheAdvert) {
    struct Case {
        rw::Reachability network;
        const char* title;
    };
    for (const Case& c : {Case{rw::Reachability::None, "dialogs/header"}, Case{rw::Reachability::Lan, "dialogs/video_offer"},
                          Case{rw::Reachability::Carrier, "dialogs/video_offer"}}) {
        device.forceReachability(c.network);
        auto* image = object("Title").getComponent<rw::UiImage>();
        // The sprite is put back for each row; otherwise the Carrier row would pass on what the
        // Lan row had set.
        image->setSprite("dialogs/header");
        loading->SetLoadingText();
        EXPECT_EQ(image->sprite, c.title);
    }
}

TEST_F(SelectionScene, AFailedLoadTakesThePanelDownAndKeepsTheScene) {
    loading->LoadingScreen(3, 2);
    // 4.2 s is past the moment of the load, so the broken file has been tried by now. The old
    // scene must stay active with the same Loading object as the instance.
    seconds(4.2);
    EXPECT_EQ(engine.scenes().activeIndex(), 1);
    EXPECT_FALSE(object("Panel").activeSelf());
    EXPECT_EQ(Loading::instance.get(), loading);
}

TEST(LoadingFromPlay, ClosesTheOpenDialogsThePauseButtonAndTheVehiclesAtOnce) {
    PlayScene s({4, 1, 1});
    s.seconds(0.6);
    s.press("okbtn");
    s.seconds(0.6);
    s.press("PauseBtnUp");
    s.seconds(0.6);
    s.object("CheckInternet").setActive(true);
    ASSERT_TRUE(s.active("Model_Trucks_Flatbed 3"));
    // Shows and enables the pause button by hand, so that its hidden and disabled state further
    // down can only come from LoadingScreen.
    HudControls::show(s.engine.world(), "PauseBtn", "test");
    HudControls::enable(s.engine.world(), "PauseBtn", "test");
    // Normal speed is set, whatever the pause left behind, before the load is timed over 4.1 s.
    s.engine.time().timeScale = 1;
    Loading::instance->LoadingScreen(0, 2);
    // No frame runs between the call and these checks: the dialogs and the vehicle must be off
    // when LoadingScreen returns, not when the load begins four seconds later.
    for (const char* d : {"PauseDialog", "CheckInternet", "Model_Trucks_Flatbed 3"}) EXPECT_FALSE(s.active(d)) << d;
    EXPECT_FALSE(s.rendered("PauseBtn"));
    EXPECT_FALSE(s.buttonEnabled("PauseBtn"));
    EXPECT_TRUE(s.active("LoadingPanel"));
    s.seconds(4.1);
    EXPECT_EQ(s.engine.scenes().activeIndex(), 0);
}

TEST(LoadingFromPlay, APlaySceneWithoutAPauseButtonStillLoads) {
    PlayScene s({1, 1, 1});
    s.engine.world().destroy(s.object("PauseBtn"));
    s.frames(1);
    // The play scene is loaded over itself, so the scene index alone could not show that anything
    // happened. The id is kept as a number because the old controller does not outlive its scene.
    const uint64_t old = s.controller().id();
    Loading::instance->LoadingScreen(2, 2);
    s.seconds(4);
    EXPECT_TRUE(s.untilNewController(old));
    EXPECT_EQ(s.engine.scenes().activeIndex(), 2);
}

}  // namespace
