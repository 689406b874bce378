#pragma once
// The ad units and addresses the ad components fall back on where their scene leaves a field empty, read
// from content/settings/ads.yaml. The app provides one as an engine service.
#include <optional>
#include <string>
#include <vector>

namespace rw {
class SettingsFile;
}

struct AdUnitSettings {
    std::string BannerID;
    std::string CustomBannerID;
    std::string RewardedVideoId;
    std::string RewardedInterstitialId;
    std::string AppOpenId;
    std::string NativeId;
    std::vector<std::string> InterstitialIds;
    std::string PackageName;
    std::string StoreDetailsAddress;     ///< the store page's address before its "?id=" query
    std::string AndroidRewardedVideoID;  ///< RewardedVideo's unit

    /// Applies every entry; the first error as "file:line: message".
    static std::optional<std::string> apply(const rw::SettingsFile& file, AdUnitSettings& settings);
    /// Reads a settings file whole; nullopt and the one-line error when it cannot be read or has a bad entry.
    static std::optional<AdUnitSettings> load(const std::string& path, std::string* error);
};
