/*
 * Turns the entries of a settings file into fields of an AdsBehaviour, and converts the ads mode
 * to and from its text name. Entries are applied in file order; each key is looked up first in two
 * tables pairing keys with member pointers, then among the keys that need a check of their own.
 * The first bad entry ends the run with an error placed at that entry.
 */
#include "platform/ads/ads_behaviour.hpp"

#include "platform/ads/settings_file.hpp"

namespace rw {

// Matches exactly, so "Fill" or an empty name gives nullopt. The spellings have to stay in step
// with adsModeName for a name to survive the round trip.
std::optional<AdsMode> parseAdsMode(std::string_view name) {
    if (name == "fill") return AdsMode::Fill;
    if (name == "nofill") return AdsMode::NoFill;
    if (name == "slow") return AdsMode::Slow;
    if (name == "offline") return AdsMode::Offline;
    return std::nullopt;
}

const char* adsModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::Fill: return "fill";
        case AdsMode::NoFill: return "nofill";
        case AdsMode::Slow: return "slow";
        case AdsMode::Offline: return "offline";
    }
    return "?";
}

namespace {

struct SecondsSetting {
    const char* key;
    float AdsBehaviour::*member;
};
// A new duration needs only a row here: applyEntry gives every row the same range, up to one day.
constexpr SecondsSetting secondsSettings[] = {
    {"load_seconds", &AdsBehaviour::loadSeconds},
    {"slow_load_seconds", &AdsBehaviour::slowLoadSeconds},
    {"init_seconds", &AdsBehaviour::initSeconds},
    {"interstitial_close_delay", &AdsBehaviour::interstitialCloseDelay},
    {"rewarded_seconds", &AdsBehaviour::rewardedSeconds},
    {"app_open_close_delay", &AdsBehaviour::appOpenCloseDelay},
};

struct TextSetting {
    const char* key;
    std::string AdsBehaviour::*member;
};
constexpr TextSetting textSettings[] = {
    {"no_fill_message", &AdsBehaviour::noFillMessage},
    {"network_error_message", &AdsBehaviour::networkErrorMessage},
    {"fallback_rewarded_unit", &AdsBehaviour::fallbackRewardedUnit},
    {"app_open_manager_unit", &AdsBehaviour::appOpenManagerUnit},
};

// Applies one entry; nullptr when it is good, else what the value should have been. Unknown keys set `known`.
const char* applyEntry(const SettingsEntry& e, AdsBehaviour& b, bool& known) {
    known = true;
    for (const auto& s : secondsSettings)
        if (e.key == s.key) return e.number(0.f, 86400.f, b.*s.member) ? nullptr : "a number of seconds from 0 to 86400";
    for (const auto& s : textSettings) {
        if (e.key != s.key) continue;
        if (e.isList) return "a single text value";
        b.*s.member = e.value;
        return nullptr;
    }
    if (e.key == "mode") {
        const auto mode = parseAdsMode(e.value);
        if (!mode) return "fill, nofill, slow or offline";
        b.mode = *mode;
        return nullptr;
    }
    if (e.key == "fill_rate") return e.number(0.f, 1.f, b.fillRate) ? nullptr : "a number from 0 to 1";
    if (e.key == "no_fill_code") return e.integer(0, 9999, b.noFillCode) ? nullptr : "a whole number from 0 to 9999";
    if (e.key == "reward_type") {
        if (e.isList) return "a single text value";
        b.reward.type = e.value;
        return nullptr;
    }
    if (e.key == "reward_amount") return e.number(0.0, 1e9, b.reward.amount) ? nullptr : "a number from 0 to 1000000000";
    // The result is nullptr here as well, so the caller must test `known` first, or an unknown key
    // would pass for an applied one.
    known = false;
    return nullptr;
}

}  // namespace

Status applyAdsSettings(const SettingsFile& file, AdsBehaviour& behaviour) {
    for (const SettingsEntry& e : file.entries()) {
        bool known = true;
        const char* wants = applyEntry(e, behaviour, known);
        if (!known) return Failure{file.error(e, "unknown setting '" + e.key + "'")};
        // A refused fill_rate of 1.5 reads: 'fill_rate' wants a number from 0 to 1, got '1.5'.
        if (wants) return Failure{file.error(e, "'" + e.key + "' wants " + wants + ", got '" + e.value + "'")};
    }
    return {};
}

}  // namespace rw
