/*
 * Gathers the ad configuration in load and wires it into an engine in install. load stops at the
 * first settings file that fails, so a returned setup has both files applied.
 */
#include "game/ads/ads_setup.hpp"

#include <memory>

#include "game/ads/ads_components.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/ads/settings_file.hpp"
#include "platform/core/engine.hpp"

std::optional<AdsSetup> AdsSetup::load(const std::string& contentRoot, std::optional<rw::AdsMode> mode,
                                       std::string* error) {
    AdsSetup setup;
    auto sdkFile = rw::SettingsFile::load(contentRoot + "/settings/sandbox_ads.yaml", error);
    if (!sdkFile) return std::nullopt;
    if (auto bad = rw::applyAdsSettings(*sdkFile, setup.behaviour)) {
        if (error) *error = *bad;
        return std::nullopt;
    }
    // Comes after the file is applied so that a given mode wins; without one the file's mode
    // stays.
    if (mode) setup.behaviour.mode = *mode;
    auto units = AdUnitSettings::load(contentRoot + "/settings/ads.yaml", error);
    if (!units) return std::nullopt;
    setup.units = std::move(*units);
    return setup;
}

void AdsSetup::install(rw::Engine& engine) {
    engine.addSystem(std::make_unique<rw::SandboxAds>(engine, behaviour));
    // The engine gets the address of units, so this object must stay in place after install.
    engine.provide(&units);
    registerAdsComponents(engine.types());
}
