// The ads lab scene as the game runs it: read from content/, drawn by the UI toolkit on the 2D screen, with
// the sandbox SDK filling every request and the screen's press hook handed to the SDK as the app hands it.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "ads_fixture.hpp"
#include "game/ads/ads_components.hpp"
#include "game/ads/na_script.hpp"
#include "game/frontend/action_list.hpp"
#include "platform/content/content.hpp"
#include "platform/render/render_components.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/ui/register_ui_components.hpp"
#include "platform/ui/ui_canvas.hpp"
#include "platform/ui/ui_painter.hpp"
#include "platform/ui/ui_raw_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "support/temp_dir.hpp"

namespace adstest {
namespace {

// Plays the real lab scene through the UI toolkit, the 2D screen and the SDK in one engine, and
// judges it by what was drawn and what a finger would hit. openLab() loads the scene and runs
// frames until the native panel is up; tap() then looks an object up among the targets of the last
// drawn frame, presses its centre and runs the frame that routes the press. An object must
// therefore have been drawn before a test can press it. Lookups throw when something is missing,
// which ends the test as failed. The scene check at the end needs only a type registry, no engine.
class AdsLabTest : public AdsFixture {
protected:
    AdsLabTest() : screen(engine.addSystem(std::make_unique<rw::Screen2D>(engine))) {
        rw::registerUiComponents(engine.types());
        rw::registerRenderComponents(engine.types());
        registerAdsComponents(engine.types());
        engine.types().add<ActionList>();  // the Menu button's two steps
        rw::addUiToolkit(screen);
        // Clicks on the native ad reach the SDK through this hook, so a click counted below has
        // gone the whole way from a drawn widget through the screen. The captured pointer stays
        // valid because the engine owns the SDK as well as the screen.
        screen.pointers().onPress = [ads = &sdk](rw::ObjectRef view) { ads->nativeViewTapped(view); };
        engine.scenes().setReader(std::make_shared<rw::YamlSceneReader>(engine.types()));
        // The lab comes from the shipped content, while the menu holds a single object, InTheMenu,
        // whose presence tells a test that the menu scene was really built.
        engine.scenes().setBuildList({{13, "adslab", std::string(RW_TEST_CONTENT_DIR) + "/scenes/adslab.yaml"},
                                      {0, "MainMenu", temp.write("menu.yaml", "objects:\n  - name: InTheMenu\n")}});
        setMode(rw::AdsMode::Fill);
    }

    /// Loads the lab and runs frames until the SDK is initialised and the native ad is in its panel.
    void openLab() {
        // Throws because a fatal gtest assertion in a helper would only return from the helper and
        // let the test run on without a scene.
        if (const rw::Status loaded = engine.scenes().loadNow(*engine.scenes().entry("adslab")); !loaded)
            throw std::runtime_error(loaded.error());
        // Gives up after 30 frames, 3 seconds, so a lab that never fills cannot hang the run. The
        // loop then ends without a word, and the caller's own checks report the failure.
        for (int i = 0; i < 30 && !(manager().initialized && object("AdNativePanel").activeSelf()); ++i)
            engine.frame(0.1f);
        engine.frame(0.1f);  // drawn once filled, so its views are on the screen
    }

    MobAdsNetwork& manager() {
        // Asked for afresh on each call, since the instance is set only once a scene has brought a
        // manager.
        MobAdsNetwork* m = MobAdsNetwork::instance.get();
        if (!m) throw std::runtime_error("no ad manager");
        return *m;
    }
    rw::GameObject& object(const std::string& name) {
        // Inactive objects count too: openLab() polls AdNativePanel while it is still switched
        // off.
        rw::GameObject* o = engine.world().findIncludingInactive(name);
        if (!o) throw std::runtime_error("no object '" + name + "'");
        return *o;
    }
    bool nativeCanvasOn() { return object("NativeCanvas").getComponent<rw::UiCanvas>()->enabled(); }
    bool bannerAt(rw::AdPosition position) {
        // Reads the SDK's own list and not the manager's status, so a test can require that both
        // agree.
        for (const rw::BannerOnScreen& b : sdk.bannersOnScreen())
            if (b.position == position) return true;
        return false;
    }
    /// What the ads overlay shows now: none, or its kind and unit.
    std::string fullScreen() {
        // The two parts are joined by a space, as in "interstitial unit/interstitial-1"; the
        // expected strings in the button test depend on that form.
        auto view = sdk.showing();
        return view ? std::string(rw::adKindName(view->kind)) + " " + view->unitId : "none";
    }

    /// Whether the object took presses in the frame drawn last.
    const rw::HitTarget* drawnTarget(const std::string& name) {
        const rw::ObjectRef ref = object(name).ref();
        const rw::HitTarget* found = nullptr;
        // There is no early exit, so the last matching target wins if an object has several. The
        // pointer leads into the screen's list, which is why tap() reads the rectangle before
        // running a frame.
        for (const rw::HitTarget& t : screen.pointers().targets())
            if (t.object == ref) found = &t;
        return found;
    }
    /// A finger pressed and lifted at the centre of what the screen drew for that object, and the frame that
    /// routes it.
    void tap(const std::string& name) {
        const rw::HitTarget* t = drawnTarget(name);
        if (!t) throw std::runtime_error("'" + name + "' was not drawn last frame");
        screen.setInput({{{0, t->rect.center(), true, true}}, {}});
        engine.frame(0.1f);
    }
    bool drewText(const std::string& text) {
        // Searches every overlay layer for one item holding the whole string; part of a text does
        // not match.
        for (auto& layer : screen.overlay().layers())
            for (const rw::DrawItem2D& item : layer.items)
                if (item.kind == rw::DrawItem2D::Kind::Text && item.text.utf8 == text) return true;
        return false;
    }
    // Compares image addresses, so an equal picture held elsewhere does not count as drawn.
    bool drewImage(const rw::Image2D* image) {
        for (auto& layer : screen.overlay().layers())
            for (const rw::DrawItem2D& item : layer.items)
                if (item.kind == rw::DrawItem2D::Kind::Quad && item.quad.image == image) return true;
        return false;
    }

    rw::test::TempDir temp;
    rw::Screen2D& screen;
};

TEST_F(AdsLabTest, TheNativeAdFillsItsPanelOnTheScreen) {
    openLab();
    const MobAdsNetwork& m = manager();
    // Fatal, because the ad is dereferenced just below.
    ASSERT_TRUE(m.nativeAd);
    EXPECT_TRUE(object("AdNativePanel").activeInHierarchy());
    const rw::NativeAd& ad = *m.nativeAd;
    EXPECT_EQ(object("adHeadline").getComponent<rw::UiText>()->text, ad.headlineText());
    EXPECT_EQ(object("adAdvertiser").getComponent<rw::UiText>()->text, ad.advertiserText());
    EXPECT_EQ(object("adCallToAction").getComponent<rw::UiText>()->text, ad.callToActionText());
    // The widget must point at the ad's own picture, not at a copy of it.
    EXPECT_EQ(object("adIcon").getComponent<rw::UiRawImage>()->texture.get(), &ad.iconTexture());
    EXPECT_EQ(object("adChoices").getComponent<rw::UiRawImage>()->texture.get(), &ad.adChoicesLogoTexture());
    // A widget can hold the right text and still not be drawn, so the same strings are looked for
    // on the screen as well.
    for (const std::string& text : {ad.headlineText(), ad.advertiserText(), ad.callToActionText()})
        EXPECT_TRUE(drewText(text)) << text;
    EXPECT_TRUE(drewImage(&ad.iconTexture()));
    EXPECT_TRUE(drewImage(&ad.adChoicesLogoTexture()));
    EXPECT_EQ(ad.registeredView(rw::NativeAssetView::CallToAction), object("adCallToAction").ref());
    const Lines lines = gameLog();
    // The log has not been read before in this test, so this covers every game line since the
    // fixture was built, loading included.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("error", 0) == 0; }),
              0);
}

TEST_F(AdsLabTest, APressOnAnyOfTheAdsViewsIsItsClickAndNothingElseIs) {
    openLab();
    struct Case {
        const char* object;
        bool click;
    };
    // A running total taken from the current count: the five ad views raise it by one each, and
    // the panel, title and background must then leave it at start plus five.
    int64_t clicks = sdk.stats().clicks;
    for (const Case c : {Case{"adCallToAction", true}, Case{"adHeadline", true}, Case{"adAdvertiser", true},
                         Case{"adIcon", true}, Case{"adChoices", true}, Case{"AdNativePanel", false},
                         Case{"Title", false}, Case{"Background", false}}) {
        SCOPED_TRACE(c.object);
        tap(c.object);
        clicks += c.click;
        EXPECT_EQ(sdk.stats().clicks, clicks);
    }
    // A hidden ad takes no press: its views are not drawn.
    tap("HideNativeBtn");
    // tap() has already run the frame this looks at, so the hide has to take effect in the same
    // frame as the press.
    EXPECT_FALSE(drawnTarget("adCallToAction"));
}

TEST_F(AdsLabTest, EveryButtonReachesItsManagerCall) {
    openLab();
    const std::string appOpenUnit = manager().AppOpenId;
    // In this order, so that before each tap its effect is not there yet.
    struct Case {
        const char* button;
        std::function<bool()> done;
    };
    // The returned check outlives this call, so it keeps its own copy of the text; a reference to
    // the parameter would dangle.
    auto showing = [&](const std::string& what) { return [&, what] { return fullScreen() == what; }; };
    // Hides come before shows because the lab opens with everything up. The two app-open buttons
    // differ only in the unit shown, which tells the manager's own ad from that of the SDK's
    // app-open manager. MainMenu is last because it takes the other buttons away.
    const Case cases[] = {
        {"HideBannerBtn", [&] { return manager().statusOfBanner == BannerStatus::Hide && !bannerAt(rw::AdPosition::Top); }},
        {"ShowBannerBtn", [&] { return manager().statusOfBanner == BannerStatus::Show && bannerAt(rw::AdPosition::Top); }},
        {"HideCustomBannerBtn",
         [&] { return manager().statusOfCustomBanner == BannerStatus::Hide && !bannerAt(rw::AdPosition::BottomLeft); }},
        {"ShowCustomBannerBtn",
         [&] { return manager().statusOfCustomBanner == BannerStatus::Show && bannerAt(rw::AdPosition::BottomLeft); }},
        {"HideNativeBtn", [&] { return !nativeCanvasOn(); }},
        {"ShowNativeBtn", [&] { return nativeCanvasOn(); }},
        {"InterstitialBtn", showing("interstitial unit/interstitial-1")},
        {"RewardedBtn", showing("rewarded unit/rewarded")},
        {"RewardedInterstitialBtn", showing("rewarded interstitial unit/rewarded-interstitial")},
        {"AppOpenBtn", showing("app-open " + appOpenUnit)},
        {"OpenAppDemoBtn", showing("app-open app-open-manager/unit")},
        {"MainMenu", [&] { return engine.scenes().activeName() == "MainMenu"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Without this check a button that does nothing would pass whenever its effect was already
        // there.
        EXPECT_FALSE(c.done());
        tap(c.button);
        EXPECT_TRUE(c.done());
        // A full-screen ad is closed once it can be, and the lab drawn again without it.
        for (int i = 0; i < 40 && sdk.showing(); ++i) {
            // Closing is tried only once the SDK allows it, with 40 frames, 4 seconds, as the
            // limit. An ad left up would still be showing when the next button is pressed.
            if (sdk.showing()->closeAvailable) sdk.pressClose();
            engine.frame(0.1f);
        }
        engine.frame(0.1f);
    }
    EXPECT_TRUE(engine.world().find("InTheMenu"));
}

TEST_F(AdsLabTest, TheManagerAndTheNativeAdOutliveTheLabAndDriveItWhenItOpensAgain) {
    openLab();
    // Kept as plain addresses, to be compared for identity after the loads.
    MobAdsNetwork* first = &manager();
    rw::GameObject* holder = &object("NativeAdHolder");
    tap("MainMenu");
    EXPECT_EQ(engine.scenes().activeName(), "MainMenu");
    EXPECT_FALSE(engine.world().findIncludingInactive("LabCanvas"));
    EXPECT_EQ(MobAdsNetwork::instance.get(), first);
    EXPECT_EQ(NAScript::instance.get(), holder->getComponent<NAScript>());
    EXPECT_FALSE(nativeCanvasOn()) << "the native ad, kept across the load, is put away before the menu";

    openLab();
    EXPECT_EQ(MobAdsNetwork::instance.get(), first);
    // The scene is read a second time, so duplicates of both components must be gone by now; each
    // comparison adds 0 or 1 to its count.
    int managers = 0, holders = 0;
    engine.world().forEachObject([&](const rw::GameObject& o) {
        managers += o.getComponent<MobAdsNetwork>() != nullptr;
        holders += o.getComponent<NAScript>() != nullptr;
    });
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(holders, 1);
    tap("ShowNativeBtn");
    EXPECT_TRUE(nativeCanvasOn()) << "the lab's buttons reach the first manager and its canvas";
}

TEST(AdsLabCheck, TheLabPassesTheSceneCheckAndNativeViewsWithoutTheirWidgetAreNamed) {
    rw::TypeRegistry types;
    rw::registerUiComponents(types);
    rw::registerRenderComponents(types);
    registerAdsComponents(types);
    // The lab's Menu button uses this type, so the check has to know it as the running game does.
    types.add<ActionList>();
    const std::string lab = std::string(RW_TEST_CONTENT_DIR) + "/scenes/adslab.yaml";
    EXPECT_EQ(rw::checkScenes({{13, "adslab", lab}}, types), std::vector<std::string>{});

    rw::test::TempDir temp;
    const std::string bad = temp.write("bad.yaml", R"(objects:
  - name: Plain
  - name: Label
    components: [{type: UiText}]
  - name: AdsManager
    components:
      - {type: MobAdsNetwork, nativeAdCanvas: Plain, adIcon: Label, adChoices: Plain, adHeadline: Plain,
         adAdvertiser: Label}
)");
    // The manager's component entry is the seventh line of the text above, and the check reports
    // that line.
    const std::string at = bad + ":7: MobAdsNetwork on 'AdsManager': ";
    // Comparing whole lists fixes the order and rules out extra messages. adAdvertiser names
    // Label, which does have a UiText, so it yields no line; adIcon names the same object and is
    // reported, because having some other widget is not enough.
    EXPECT_EQ(rw::checkScenes({{0, "bad", bad}}, types),
              (std::vector<std::string>{at + "nativeAdCanvas: 'Plain' has no UiCanvas",
                                        at + "adIcon: 'Label' has no UiRawImage",
                                        at + "adChoices: 'Plain' has no UiRawImage",
                                        at + "adHeadline: 'Plain' has no UiText"}));
}

}  // namespace
}  // namespace adstest
