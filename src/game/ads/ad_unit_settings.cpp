/*
 * Turns the entries of a settings file into the fields of an AdUnitSettings. load reads the file
 * and hands it to apply, which finds the field for a text entry through the textSettings table and
 * treats the list of interstitial units on its own. The first bad entry ends the read.
 */
#include "game/ads/ad_unit_settings.hpp"

#include "platform/ads/settings_file.hpp"

namespace {

// Pairs a key with a pointer to the member it fills, so a further text setting needs a row in the
// table and no new code in apply.
struct TextSetting {
    const char* key;
    std::string AdUnitSettings::*member;
};
constexpr TextSetting textSettings[] = {
    {"BannerID", &AdUnitSettings::BannerID},
    {"CustomBannerID", &AdUnitSettings::CustomBannerID},
    {"RewardedVideoId", &AdUnitSettings::RewardedVideoId},
    {"RewardedInterstitialId", &AdUnitSettings::RewardedInterstitialId},
    {"AppOpenId", &AdUnitSettings::AppOpenId},
    {"NativeId", &AdUnitSettings::NativeId},
    {"PackageName", &AdUnitSettings::PackageName},
    {"StoreDetailsAddress", &AdUnitSettings::StoreDetailsAddress},
    {"AndroidRewardedVideoID", &AdUnitSettings::AndroidRewardedVideoID},
};

}  // namespace

std::optional<std::string> AdUnitSettings::apply(const rw::SettingsFile& file, AdUnitSettings& settings) {
    // A key that comes twice keeps its later value.
    for (const rw::SettingsEntry& e : file.entries()) {
        if (e.key == "InterstitialIds") {
            if (!e.isList) return file.error(e, "'InterstitialIds' wants a [list, of, units]");
            settings.InterstitialIds = e.items;
            continue;
        }
        bool known = false;
        for (const TextSetting& s : textSettings) {
            if (e.key != s.key) continue;
            if (e.isList) return file.error(e, "'" + e.key + "' wants a single text value");
            settings.*s.member = e.value;
            known = true;
        }
        if (!known) return file.error(e, "unknown setting '" + e.key + "'");
    }
    return std::nullopt;
}

std::optional<AdUnitSettings> AdUnitSettings::load(const std::string& path, std::string* error) {
    auto file = rw::SettingsFile::load(path, error);
    if (!file) return std::nullopt;
    // apply may fail after some entries are already written, so it fills a local object that is
    // dropped on an error.
    AdUnitSettings settings;
    if (auto bad = apply(*file, settings)) {
        if (error) *error = *bad;
        return std::nullopt;
    }
    return settings;
}
