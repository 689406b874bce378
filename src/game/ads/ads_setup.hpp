#pragma once
// What an engine needs for the game's ads: the sandbox SDK with the behaviour of
// content/settings/sandbox_ads.yaml (its mode replaced by --ads when given), the ad units and addresses of
// content/settings/ads.yaml as an engine service, and the ad components. The app keeps the AdsSetup alive
// for as long as the engine it was installed in.
#include <optional>
#include <string>

#include "game/ads/ad_unit_settings.hpp"
#include "platform/ads/ads_behaviour.hpp"
#include "platform/core/result.hpp"

namespace rw {
class Engine;
}

struct AdsSetup {
    rw::AdsBehaviour behaviour;
    AdUnitSettings units;

    /// Reads both settings files under `contentRoot`; fails with one "file:line: message" line on a fault.
    static rw::Result<AdsSetup> load(const std::string& contentRoot, std::optional<rw::AdsMode> mode);
    /// Adds the SDK system, provides the units and registers the ad components.
    void install(rw::Engine& engine);
};
