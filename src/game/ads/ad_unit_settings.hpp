#pragma once
// The ad units and addresses the ad components fall back on where their scene leaves a field empty, read
// from content/settings/ads.yaml. The app provides one as an engine service.
#include <string>
#include <vector>

#include "platform/core/result.hpp"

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

    /// Applies every entry; fails on the first bad one with "file:line: message".
    static rw::Status apply(const rw::SettingsFile& file, AdUnitSettings& settings);
    /// Reads a settings file whole; fails with one line when it cannot be read or has a bad entry.
    static rw::Result<AdUnitSettings> load(const std::string& path);
};
