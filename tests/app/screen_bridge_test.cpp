// The app's hand-over of each frame's input: the ad overlays see a press first, the 2D screen gets what is
// left, keys and pad buttons move the focus, the back key closes an ad, and the HUD markers look through the
// scene camera.
#include <gtest/gtest.h>

#include <functional>

#include "app/input_script.hpp"
#include "app/screen_bridge.hpp"
#include "platform/ads/ad_layout.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/device/device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/render/camera.hpp"
#include "platform/sprites/hud_marker.hpp"
#include "platform/sprites/hud_marker_manager.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/sprites/sprite_camera.hpp"
#include "platform/sprites/screen_fixture.hpp"

namespace rw::test {
namespace {

// Runs whole engine frames with sandbox ads and a cross of five buttons, then reads what the
// buttons sent to a recorder. A test changes `input`; Bridged::frame() passes it through the
// bridge, runs the engine and starts the next frame's edges, and the helpers for taps, keys, pads
// and ads are built on that. The delays set here go with the helpers' waits: 0.3 s gets past a
// load of 0.1 s, and 1.1 s past a close delay of 1 s, so a longer delay needs a longer wait.
AdsBehaviour quickAds() {
    AdsBehaviour b;
    b.loadSeconds = 0.1f;
    b.interstitialCloseDelay = 1;
    b.rewardedSeconds = 5;
    return b;
}

// A HUD of 100 pixels per unit on a 1280 x 720 screen, a cross of 100-pixel buttons around the middle:
//        N
//     W  C  E         world (0, 0) is pixel (640, 360)
//        S
// Each button writes "press" when a finger goes down on it and "level <n>" when it is let go over it.
struct Bridged : ScreenFixture {
    SandboxAds& ads;
    Device device;
    InputState input;
    app::ScreenBridge bridge;
    std::map<std::string, SpriteButton*> buttons;
    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> rewarded;
    std::shared_ptr<BannerView> banner;

    Bridged() : ads(engine.addSystem(std::make_unique<SandboxAds>(engine, quickAds()))) {
        device.forceReachability(Reachability::Lan);
        // The engine gets the address of this member, so a later device.setMultiTouchEnabled()
        // acts on the device the engine knows.
        engine.provide(&device);
        input.screenWidth = 1280;
        input.screenHeight = 720;
        // 3.6 units from the middle to the top edge cover 360 pixels, which gives the 100 pixels
        // per unit that pixelOf() counts on; change one and the other must follow.
        object("HudCamera").addComponent<SpriteCamera>()->orthoSize = 3.6f;
        add("C", {0, 0, 0});
        add("N", {0, 2, 0});
        add("S", {0, -2, 0});
        add("W", {-2, 0, 0});
        add("E", {2, 0, 0});
        frame();
    }
    // The release number is the map's size before this button goes in, so it follows the order of
    // the calls: C is 0, N 1, S 2, W 3 and E 4. Tests expect these in strings such as "level 4".
    void add(const std::string& name, Vec3 at) {
        SpriteButton& b = boxButton(name, "level", at);
        b.onPress = "press";
        b.onPressTarget = recorder().gameObject().ref();
        b.onReleaseArg = int(buttons.size());
        buttons[name] = &b;
    }
    // World y goes up and pixel y goes down, hence the minus: W at (-2, 0) is pixel (440, 360) and
    // N at (0, 2) is (640, 160).
    static Vec2 pixelOf(Vec3 world) { return {640 + world.x * 100, 360 - world.y * 100}; }
    // Reads the button's present position, so a button that a test has moved is still hit. An
    // unknown name throws from map::at, where operator[] would add a null button.
    Vec2 at(const std::string& button) const { return pixelOf(buttons.at(button)->gameObject().position()); }

    /// One frame as the app runs it: the devices were read into `input`, the bridge hands it on, the engine
    /// runs; then the next frame's edges start.
    void frame(float dt = 0.1f) {
        overlay.clear();
        // The bridge goes before the engine, so that a press an ad has claimed is gone from
        // `input` by the time the game reads it.
        bridge.feed(engine, input);
        engine.frame(dt);
        input.beginFrame();
    }
    // The small margin keeps rounding in the sum from adding a frame: run(0.3f) is three frames,
    // run(1.1f) eleven and run(0) none.
    void run(float seconds) {
        for (float t = 0; t + 1e-4f < seconds; t += 0.1f) frame();
    }
    // Puts the press and the release into the same frame, so both edges have to get through one
    // feed().
    void tap(Vec2 p, int id = 0) {
        input.pointerDown(id, p);
        input.pointerUp(id, p);
        frame();
    }
    // Two frames, one that sees the key go down and one that sees it come up, so a submitted
    // button gets both its press and its release.
    void key(const std::string& name) {
        input.setKey(name, true);
        frame();
        input.setKey(name, false);
        frame();
    }
    void padButton(const std::string& name) {
        input.padConnected(7, "pad");
        input.setPadButton(7, name, true);
        frame();
        input.setPadButton(7, name, false);
        frame();
    }
    std::vector<std::string> takeCalls() { return std::exchange(recorder().calls, {}); }

    // ASSERT_TRUE needs a void function and returns from this helper alone, so the calling test
    // goes on after a failure here.
    void showInterstitial() {
        interstitial = ads.createInterstitial("unit/interstitial");
        interstitial->load({});
        run(0.3f);
        interstitial->show();
        frame();
        ASSERT_TRUE(ads.capturesInput());
    }
    void showRewarded() {
        rewarded = ads.createRewarded("unit/rewarded");
        rewarded->load({});
        run(0.3f);
        rewarded->show();
        frame();
        ASSERT_TRUE(ads.capturesInput());
    }
    /// A banner across the top middle, over button N moved up under it.
    void showBanner() {
        // At 3.3 units up the middle of N is pixel (640, 30), so its 100-pixel box runs from above
        // the top edge down to y = 80 and reaches under the banner.
        buttons["N"]->gameObject().setLocalPosition({0, 3.3f, 0});
        banner = ads.createBanner("unit/banner", AdSize::banner(), AdPosition::Top);
        banner->load({});
        run(0.3f);
        ASSERT_EQ(ads.bannersOnScreen().size(), 1u);
        // Without this, a test could pass just because no button was there to take the press.
        ASSERT_EQ(screen->pointers().receiverAt(onBanner()), buttons["N"]->id()) << "the banner lies over N";
    }
    // Takes the middle of the rectangle for a 1280 x 720 screen; the size and position must be the
    // ones showBanner() asks for.
    Vec2 onBanner() const {
        const AdRect r = bannerRect(AdSize::banner(), AdPosition::Top, {1280, 720});
        return (r.min + r.max) * 0.5f;
    }
    // Waits out the 1 s close delay first, because pressClose() has to succeed. One more frame
    // runs before the input is checked.
    void closeAd() {
        run(1.1f);
        ASSERT_TRUE(ads.pressClose());
        frame();
        ASSERT_FALSE(ads.capturesInput());
    }
};

// Each case presses twice, once within a frame and once over three, so a game that has the input
// records two pairs of "press" and "level 0".
TEST(ScreenBridge, APressAnAdTakesNeverReachesTheGame) {
    struct Case {
        const char* name;
        std::function<void(Bridged&)> arrange;
        std::function<Vec2(Bridged&)> where;
        bool reachesGame;
    };
    const std::vector<Case> cases = {
        {"nothing up", [](Bridged&) {}, [](Bridged& b) { return b.at("C"); }, true},
        {"a full-screen ad takes a tap anywhere", [](Bridged& b) { b.showInterstitial(); },
         [](Bridged& b) { return b.at("C"); }, false},
        {"a banner takes a tap on itself", [](Bridged& b) { b.showBanner(); }, [](Bridged& b) { return b.onBanner(); },
         false},
        {"beside the banner the game has it", [](Bridged& b) { b.showBanner(); },
         [](Bridged& b) { return b.at("C"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridged b;
        c.arrange(b);
        b.takeCalls();
        // a tap within one frame, and a press held over frames and let go
        b.tap(c.where(b));
        b.input.pointerDown(0, c.where(b));
        b.frame();
        b.input.pointerMove(0, c.where(b) + Vec2(1, 0));
        b.frame();
        b.input.pointerUp(0, c.where(b));
        b.frame();
        const std::vector<std::string> expected = c.reachesGame
                                                      ? std::vector<std::string>{"press", "level 0", "press", "level 0"}
                                                      : std::vector<std::string>{};
        EXPECT_EQ(b.takeCalls(), expected);
    }
}

// The ad's claim on the finger has to outlast the ad: no new pointerDown comes after the closing,
// and the bridge must go on holding back the move and the release.
TEST(ScreenBridge, APressTheAdTookStaysAwayFromTheGameAfterTheAdClosesUntilItIsLetGo) {
    Bridged b;
    b.showInterstitial();
    b.input.pointerDown(0, b.at("C"));
    b.frame();
    b.closeAd();  // the finger is still down on the button under the ad
    b.input.pointerMove(0, b.at("C") + Vec2(2, 0));
    b.frame();
    b.input.pointerUp(0, b.at("C"));
    b.frame();
    EXPECT_EQ(b.takeCalls(), std::vector<std::string>{});
    EXPECT_FALSE(b.buttons["C"]->held());
    // the same pointer's next press is the game's again
    b.tap(b.at("C"));
    EXPECT_EQ(b.takeCalls(), (std::vector<std::string>{"press", "level 0"}));
}

// Who owns a pointer is settled at its press, so the game still gets the release of one it already
// had, even with a full-screen ad up.
TEST(ScreenBridge, APointerPressedBeforeTheAdAppearedIsLetGoInTheGame) {
    Bridged b;
    b.input.pointerDown(0, b.at("C"));
    b.frame();
    EXPECT_EQ(b.takeCalls(), std::vector<std::string>{"press"});
    ASSERT_TRUE(b.buttons["C"]->held());
    b.showInterstitial();
    EXPECT_TRUE(b.buttons["C"]->held()) << "still down under the ad";
    b.input.pointerUp(0, b.at("C"));
    b.frame();
    EXPECT_FALSE(b.buttons["C"]->held()) << "a pedal held when the ad came up must not stay pressed";
    EXPECT_EQ(b.takeCalls(), std::vector<std::string>{"level 0"});
}

TEST(ScreenBridge, APressOnANativeAdsViewIsThatAdsClick) {
    Bridged b;
    std::shared_ptr<NativeAd> native;
    auto loader = b.ads.createNativeAdLoader("unit/native");
    // The ad arrives through this callback, which is set before loadAd() so that it cannot be
    // missed.
    loader->onNativeAdLoaded = [&](std::shared_ptr<NativeAd> ad) { native = std::move(ad); };
    loader->loadAd({});
    b.run(0.3f);
    ASSERT_NE(native, nullptr);
    int clicks = 0;
    native->onClicked = [&] { ++clicks; };
    native->registerView(NativeAssetView::CallToAction, b.buttons["W"]->gameObject().ref());
    b.tap(b.at("E"));
    b.frame();
    EXPECT_EQ(clicks, 0);
    b.tap(b.at("W"));
    b.frame();
    EXPECT_EQ(clicks, 1);
}

// The focus starts on C, which has a neighbour on each of its four sides; under an ad the same
// input must leave it there.
TEST(ScreenBridge, KeysAndPadMoveTheFocusAndSubmitNoneWhileAnAdIsUp) {
    struct Case {
        const char* input;
        bool pad;
        const char* lands;  // from C
    };
    const Case cases[] = {
        {"Left", false, "W"},     {"Right", false, "E"},    {"Up", false, "N"},       {"Down", false, "S"},
        {"DPadLeft", true, "W"},  {"DPadRight", true, "E"}, {"DPadUp", true, "N"},    {"DPadDown", true, "S"},
    };
    for (const bool adUp : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.input) + (adUp ? " under an ad" : ""));
            Bridged b;
            if (adUp) b.showInterstitial();
            b.screen->pointers().setFocus(b.buttons["C"]->id());
            c.pad ? b.padButton(c.input) : b.key(c.input);
            const uint64_t expected = adUp ? b.buttons["C"]->id() : b.buttons[c.lands]->id();
            EXPECT_EQ(b.screen->pointers().focused(), expected);
        }
    }
    const struct {
        const char* input;
        bool pad;
    } submits[] = {{"Return", false}, {"A", true}};
    for (const bool adUp : {false, true}) {
        for (const auto& s : submits) {
            SCOPED_TRACE(std::string(s.input) + (adUp ? " under an ad" : ""));
            Bridged b;
            if (adUp) b.showInterstitial();
            // Submitting works on the focused button with no pointer involved; E was the fifth one
            // added, so its release reports level 4.
            b.screen->pointers().setFocus(b.buttons["E"]->id());
            b.takeCalls();
            s.pad ? b.padButton(s.input) : b.key(s.input);
            const std::vector<std::string> expected = adUp ? std::vector<std::string>{}
                                                           : std::vector<std::string>{"press", "level 4"};
            EXPECT_EQ(b.takeCalls(), expected);
        }
    }
}

// The waits are set against the 1 s close delay. showInterstitial() has already run one 0.1 s
// frame with the ad up, so 0.2 more makes 0.3 s, too early, and 1.1 more makes 1.2 s, late enough.
TEST(ScreenBridge, BackClosesAnAdOnceItMayBeClosed) {
    struct Case {
        const char* name;
        bool rewarded;
        float wait;  // seconds after the ad came up
        bool pad;
        bool closes;
    };
    const Case cases[] = {
        {"Escape before the close button shows", false, 0.2f, false, false},
        {"B before the close button shows", false, 0.2f, true, false},
        {"Escape once it shows", false, 1.1f, false, true},
        {"B once it shows", false, 1.1f, true, true},
        {"a rewarded video may be left at any time", true, 0.f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridged b;
        c.rewarded ? b.showRewarded() : b.showInterstitial();
        // A wait of 0 runs no frame, so the rewarded ad is closed near the start of its 5 s.
        b.run(c.wait);
        b.input.padConnected(7, "pad");
        auto hold = [&](bool down) { c.pad ? b.input.setPadButton(7, "B", down) : b.input.setKey("Escape", down); };
        hold(true);
        // The frame is taken apart here so that the input can be looked at after the bridge has
        // changed it and before beginFrame() moves it on.
        b.bridge.feed(b.engine, b.input);
        EXPECT_FALSE(b.input.backPressed() || b.input.keyDown("Escape") || b.input.padDown("B"))
            << "the game underneath never sees the back press an ad took, closed or not";
        b.engine.frame(0.1f);
        b.input.beginFrame();
        hold(false);
        b.frame();
        EXPECT_EQ(b.ads.capturesInput(), !c.closes);
    }
    Bridged b;
    b.key("Escape");  // with no ad up the back key is the game's alone
    EXPECT_FALSE(b.ads.showing());
}

// With multi-touch off the second finger is ignored while the first still works. The third round
// turns it on again, so a finger ignored in the round before must be accepted.
TEST(ScreenBridge, MultiTouchFollowsTheDevice) {
    Bridged b;
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        b.device.setMultiTouchEnabled(on);
        b.input.pointerDown(1, b.at("W"));
        b.input.pointerDown(2, b.at("E"));
        b.frame();
        EXPECT_EQ(b.buttons["W"]->held(), true);
        EXPECT_EQ(b.buttons["E"]->held(), on);
        b.input.pointerUp(1, b.at("W"));
        b.input.pointerUp(2, b.at("E"));
        b.frame();
    }
}

// Markers over the world ahead of a camera looking along +z, through the first scene camera that draws.
TEST(ScreenBridge, MarkersFollowTheFirstSceneCameraThatDraws) {
    // The cases fill these fields by position: after the depth come the mask, active and enabled.
    // A mask of -1 has every bit set and so takes in every layer, 0 takes in none.
    struct Cam {
        const char* name;
        bool facesAway;  // looks along -z, so the marked point is behind it
        int depth;
        int cullingMask = -1;
        bool active = true, enabled = true;
    };
    struct Case {
        const char* name;
        std::vector<Cam> cameras;
        bool markerAhead;  // on screen in the middle; otherwise clamped to an edge
    };
    // A camera that is to be skipped faces away and has the lower depth, -1 against 0: if it were
    // used after all, the marker would lie behind it and the case would fail.
    const std::vector<Case> cases = {
        {"the only camera", {{"Front", false, 0}}, true},
        {"the lowest depth is the scene's view", {{"Back", true, 1}, {"Front", false, 0}}, true},
        {"... in either order", {{"Front", false, 0}, {"Back", true, -1}}, false},
        {"a camera that draws no layer is skipped", {{"Back", true, -1, 0}, {"Front", false, 0}}, true},
        {"an inactive one is skipped", {{"Back", true, -1, -1, false}, {"Front", false, 0}}, true},
        {"a disabled one is skipped", {{"Back", true, -1, -1, true, false}, {"Front", false, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridged b;
        for (const Cam& cam : c.cameras) {
            GameObject& o = b.object(cam.name);
            if (cam.facesAway) o.setLocalEulerAngles({0, 180, 0});
            auto* camera = o.addComponent<Camera>();
            camera->depth = cam.depth;
            camera->cullingMask = cam.cullingMask;
            camera->setEnabled(cam.enabled);
            o.setActive(cam.active);
        }
        auto* markers = b.object("HudSystem").addComponent<HudMarkerManager>();
        GameObject& ahead = b.object("Ahead", nullptr, {0, 0, 10});
        ahead.addComponent<HudMarker>();
        markers->markers.push_back(ahead.ref());
        b.frame();
        b.frame();
        ASSERT_EQ(markers->placements().size(), 1u);
        const MarkerPlacement& p = markers->placements()[0];
        EXPECT_EQ(p.onScreen, c.markerAhead);
        if (c.markerAhead) {
            EXPECT_NEAR(p.icon.x, 640, 0.5f);
            EXPECT_NEAR(p.icon.y, 360, 0.5f);
        }
    }
}

// The screen is made square so that a view still shaped 1280 x 720 would show up: it would put the
// first marker near x = 595 instead of 746.
TEST(ScreenBridge, MarkersUseTheScreensShapeAndSitOnTheEdgeWhenOutOfView) {
    Bridged b;
    b.input.screenWidth = 800;
    b.input.screenHeight = 800;
    b.object("SceneCamera").addComponent<Camera>()->fov = 60;
    auto* markers = b.object("HudSystem").addComponent<HudMarkerManager>();
    // At 10 ahead the view reaches about 5.8 to each side, so 5 is inside it and 60 far outside.
    for (const Vec3 at : {Vec3(5, 0, 10), Vec3(60, 0, 10)}) {
        GameObject& o = b.object("Marked", nullptr, at);
        o.addComponent<HudMarker>();
        markers->markers.push_back(o.ref());
    }
    b.frame();
    b.frame();
    ASSERT_EQ(markers->placements().size(), 2u);
    // 5 to the right at 10 ahead: tan(30 degrees) is the half height, and the half width on a square screen
    const MarkerPlacement& inView = markers->placements()[0];
    EXPECT_TRUE(inView.onScreen);
    EXPECT_NEAR(inView.icon.x, 400 + 400 * (0.5f / std::tan(glm::radians(30.f))), 0.5f);
    EXPECT_NEAR(inView.icon.y, 400, 0.5f);
    const MarkerPlacement& aside = markers->placements()[1];
    EXPECT_FALSE(aside.onScreen);
    EXPECT_EQ(aside.pointer, 0) << "pointing right";
    EXPECT_GT(aside.pointerAt.x, 700);
    EXPECT_NEAR(aside.pointerAt.y, 400, 0.5f);
}

// A script's click presses only what its press would reach: the part of a button beside a banner, never a
// button under an advert or off the screen, and it says what stood in the way.
TEST(ScriptClick, PressesOnlyWhatThePressWouldReachAndSaysWhatCoversTheRest) {
    struct Case {
        const char* name;
        std::function<void(Bridged&)> arrange;
        const char* button;
        std::vector<std::string> calls;  // what the game saw
        const char* error;               // empty: the click was made
    };
    const std::vector<Case> cases = {
        {"in the open", [](Bridged&) {}, "C", {"press", "level 0"}, ""},
        {"half under a banner: pressed below it", [](Bridged& b) { b.showBanner(); }, "N", {"press", "level 1"}, ""},
        {"wholly under a banner",
         [](Bridged& b) {
             // At 0.3 of its size the button is 30 pixels high, and 3.35 units up puts its middle
             // at y = 25, so it runs from y = 10 to 40 and leaves nothing below the banner to
             // press.
             b.showBanner();
             b.buttons["N"]->gameObject().setLocalScale({0.3f, 0.3f, 1});
             b.buttons["N"]->gameObject().setLocalPosition({0, 3.35f, 0});
             b.frame();
         },
         "N", {}, "test.yaml:1: the button 'N' takes no press: a banner advert covers it (timed out after 0.5 s)"},
        {"under a full-screen advert", [](Bridged& b) { b.showInterstitial(); }, "C", {},
         "test.yaml:1: the button 'C' takes no press: the full-screen advert covers it (timed out after 0.5 s)"},
        {"off the screen",
         [](Bridged& b) {
             // 8 units to the right is x = 1440, so the 100-pixel button begins at 1390, past the
             // screen's 1280.
             b.buttons["E"]->gameObject().setLocalPosition({8, 0, 0});
             b.frame();
         },
         "E", {}, "test.yaml:1: the button 'E' takes no press: it lies off the screen (timed out after 0.5 s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridged b;
        c.arrange(b);
        b.takeCalls();
        const int64_t adClicks = b.ads.stats().clicks;
        auto script =
            app::InputScript::parse(std::string("- click: {name: ") + c.button + ", timeout: 0.5}\n", "test.yaml");
        ASSERT_TRUE(script) << script.error();
        const app::StateQuery state = [](const std::string&) { return std::optional<std::string>(); };
        app::InputScript::Status status = app::InputScript::Status::Running;
        // Thirty frames of 0.1 s are 3 s, well past the 0.5 s timeout; the bound keeps a script
        // that does not end from hanging the test. The frame after the step that ends the script
        // still runs, so input set by that step reaches the game.
        for (int f = 0; f < 30 && status == app::InputScript::Status::Running; ++f) {
            status = script->step(b.engine, b.input, state);
            b.frame();
        }
        EXPECT_EQ(script->error(), c.error);
        // An empty error string means the click was made, so its first character decides which end
        // is expected.
        EXPECT_EQ(status, *c.error ? app::InputScript::Status::Failed : app::InputScript::Status::Done);
        EXPECT_EQ(b.takeCalls(), c.calls);
        EXPECT_EQ(b.ads.stats().clicks, adClicks) << "no advert took a press meant for the game";
    }
}

}  // namespace
}  // namespace rw::test
