/*
 * Checks the ad unit settings on their own, then the whole ads setup inside a running engine. The
 * shipped YAML file is compared with the expected values, and short faulty texts go through parse
 * and apply to pin down the exact error message. The setup tests then load from a content root,
 * install into an engine and run frames before counting the banners on screen.
 */
#include <gtest/gtest.h>

#include "game/ads/ad_unit_settings.hpp"
#include "platform/ads/ad_types.hpp"
#include "platform/ads/settings_file.hpp"

namespace {

TEST(AdUnitSettings, TheShippedFileHoldsTheGamesUnitsAndAddresses) {
    auto s = AdUnitSettings::load(RW_TEST_CONTENT_DIR "/settings/ads.yaml");
    ASSERT_TRUE(s) << s.error();
    EXPECT_EQ(s->BannerID, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(s->CustomBannerID, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(s->RewardedVideoId, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(s->RewardedInterstitialId, "ca-app-pub-3940256099942544/5354046379");
    EXPECT_EQ(s->AppOpenId, "ca-app-pub-3940256099942544/3419835294");
    EXPECT_EQ(s->NativeId, "ca-app-pub-3940256099942544/2247696110");
    EXPECT_EQ(s->AndroidRewardedVideoID, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(s->PackageName, "org.roadwright.game");
    EXPECT_EQ(s->StoreDetailsAddress, "market://details");
    // The interstitial units are held to their number and format only, so swapping one valid unit
    // for another passes here.
    EXPECT_EQ(s->InterstitialIds.size(), 3u);
    for (const auto& unit : s->InterstitialIds) EXPECT_TRUE(rw::isValidAdUnitId(unit)) << unit;
}

TEST(AdUnitSettings, BadEntriesNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"BannerID: a\nBanerID: b\n", "ads.yaml:2: unknown setting 'BanerID'"},
        {"InterstitialIds: one\n", "ads.yaml:1: 'InterstitialIds' wants a [list, of, units]"},
        {"NativeId: [a]\n", "ads.yaml:1: 'NativeId' wants a single text value"},
    };
    for (const Case& c : cases) {
        auto file = rw::SettingsFile::parse(c.text, "ads.yaml");
        // These texts are well-formed YAML, so parsing must succeed; the mistakes come to light
        // only in apply.
        ASSERT_TRUE(file) << file.error();
        AdUnitSettings s;
        const rw::Status applied = AdUnitSettings::apply(*file, s);
        EXPECT_FALSE(applied);
        EXPECT_EQ(applied.error(), c.error);
    }
}

}  // namespace

#include "game/ads/ads_setup.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/core/engine.hpp"

namespace {

// The shipped settings in an engine: with fill both banners show, offline the game runs on without any.
TEST(AdsSetup, TheShippedSettingsServeBannersWhenFillingAndNothingOffline) {
    struct Case {
        std::optional<rw::AdsMode> mode;
        size_t banners;
    };
    for (const Case& c : {Case{std::nullopt, 2}, Case{rw::AdsMode::Offline, 0}}) {
        auto setup = AdsSetup::load(RW_TEST_CONTENT_DIR, c.mode);
        ASSERT_TRUE(setup) << setup.error();
        rw::Engine engine;
        setup->install(engine);
        const rw::TypeInfo* type = engine.types().find("MobAdsNetwork");
        ASSERT_TRUE(type);
        engine.world().create("AdsManager").addComponent(*type);
        // 30 frames of 0.1 s give the ads 3 simulated seconds.
        for (int i = 0; i < 30; ++i) engine.frame(0.1f);
        EXPECT_EQ(engine.system<rw::SandboxAds>()->bannersOnScreen().size(), c.banners);
        // With no mode given, !c.mode is true and the network must be initialized; with Offline it
        // must not be.
        EXPECT_EQ(MobAdsNetwork::instance->initialized, !c.mode);
    }
}

TEST(AdsSetup, AFaultySettingsFileIsOneLine) {
    const auto setup = AdsSetup::load("/nonexistent", std::nullopt);
    EXPECT_FALSE(setup);
    EXPECT_EQ(setup.error(), "/nonexistent/settings/sandbox_ads.yaml: cannot read the settings file (no such file)");
}

}  // namespace
