#include <gtest/gtest.h>

#include "game/ads/ad_unit_settings.hpp"
#include "platform/ads/ad_types.hpp"
#include "platform/ads/settings_file.hpp"

namespace {

TEST(AdUnitSettings, TheShippedFileHoldsTheGamesUnitsAndAddresses) {
    std::string error;
    auto s = AdUnitSettings::load(RW_TEST_CONTENT_DIR "/settings/ads.yaml", &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->BannerID, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(s->CustomBannerID, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(s->RewardedVideoId, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(s->RewardedInterstitialId, "ca-app-pub-3940256099942544/5354046379");
    EXPECT_EQ(s->AppOpenId, "ca-app-pub-3940256099942544/3419835294");
    EXPECT_EQ(s->NativeId, "ca-app-pub-3940256099942544/2247696110");
    EXPECT_EQ(s->AndroidRewardedVideoID, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(s->PackageName, "");
    EXPECT_EQ(s->StoreDetailsAddress, "market://details");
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
        std::string parseError;
        auto file = rw::SettingsFile::parse(c.text, "ads.yaml", &parseError);
        ASSERT_TRUE(file) << parseError;
        AdUnitSettings s;
        EXPECT_EQ(AdUnitSettings::apply(*file, s).value_or(""), c.error);
    }
}

}  // namespace
