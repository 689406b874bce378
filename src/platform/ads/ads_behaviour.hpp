#pragma once
// How the sandbox ads SDK behaves: which requests fill, how long answers take, which codes failures carry,
// how long full-screen ads run. Chosen by a mode (--ads fill|nofill|slow|offline) over tuning values that a
// settings file may change, so every path of the game's ad code can be played and tested.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/ad_types.hpp"
#include "platform/core/result.hpp"

namespace rw {

class SettingsFile;

enum class AdsMode {
    Fill,     ///< requests fill at the fill rate, answered after loadSeconds
    NoFill,   ///< every request fails with the no-fill code
    Slow,     ///< as Fill, answered after slowLoadSeconds
    Offline,  ///< the network reads as unreachable to the ads; loads fail with a network error
};
std::optional<AdsMode> parseAdsMode(std::string_view name);
const char* adsModeName(AdsMode mode);

struct AdsBehaviour {
    AdsMode mode = AdsMode::Fill;
    float fillRate = 1;          ///< share of requests that fill in Fill and Slow modes, 0..1, spread evenly
    float loadSeconds = 0.4f;    ///< real seconds from a request to its answer
    float slowLoadSeconds = 8;   ///< the same in Slow mode
    float initSeconds = 0.2f;    ///< real seconds from initialise to its completion
    int noFillCode = AdErrorCode::NoFill;
    std::string noFillMessage = "No ad to show.";
    std::string networkErrorMessage = "The network is unreachable.";
    float interstitialCloseDelay = 3;  ///< real seconds before an interstitial can be closed
    float rewardedSeconds = 10;        ///< length of a rewarded video; the reward comes only at its end
    float appOpenCloseDelay = 1;       ///< real seconds before an app-open ad can be dismissed
    Reward reward{"reward", 1};
    std::string fallbackRewardedUnit;  ///< the second network's own rewarded unit
    std::string appOpenManagerUnit;    ///< the separate app-open ad manager's own unit

    bool offline() const { return mode == AdsMode::Offline; }
    float effectiveFillRate() const { return mode == AdsMode::NoFill ? 0.f : fillRate; }
    float effectiveLoadSeconds() const { return mode == AdsMode::Slow ? slowLoadSeconds : loadSeconds; }
};

/// Applies every entry of a settings file; fails on the first bad one with "file:line: message" (the
/// behaviour is then left partly applied, so callers stop on it).
Status applyAdsSettings(const SettingsFile& file, AdsBehaviour& behaviour);

}  // namespace rw
