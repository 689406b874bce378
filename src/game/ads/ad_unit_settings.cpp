/*
 * Turns the entries of a parsed settings file into an AdUnitSettings. load() reads the file and
 * passes it to apply(), which stores the one list setting itself and finds the text settings
 * through a table of keys and members. Both stop at the first fault and hand its message back.
 */
#include "game/ads/ad_unit_settings.hpp"

#include "platform/ads/settings_file.hpp"

namespace {

struct TextSetting {
    const char* key;
    std::string AdUnitSettings::*member;
};
// A new text setting needs a field and a row here.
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

rw::Status AdUnitSettings::apply(const rw::SettingsFile& file, AdUnitSettings& settings) {
    for (const rw::SettingsEntry& e : file.entries()) {
        if (e.key == "InterstitialIds") {
            if (!e.isList) return rw::Failure{file.error(e, "'InterstitialIds' wants a [list, of, units]")};
            settings.InterstitialIds = e.items;
            continue;
        }
        bool known = false;
        for (const TextSetting& s : textSettings) {
            if (e.key != s.key) continue;
            if (e.isList) return rw::Failure{file.error(e, "'" + e.key + "' wants a single text value")};
            settings.*s.member = e.value;
            known = true;
        }
        // No row matched, so a misspelt key is an error instead of a setting silently left empty.
        if (!known) return rw::Failure{file.error(e, "unknown setting '" + e.key + "'")};
    }
    return {};
}

rw::Result<AdUnitSettings> AdUnitSettings::load(const std::string& path) {
    const rw::Result<rw::SettingsFile> file = rw::SettingsFile::load(path);
    if (!file) return rw::Failure{file.error()};
    // apply() writes as it goes, so a late fault leaves earlier entries stored; this local object
    // keeps such a half-filled result from the caller.
    AdUnitSettings settings;
    if (const rw::Status applied = apply(*file, settings); !applied) return rw::Failure{applied.error()};
    return settings;
}
