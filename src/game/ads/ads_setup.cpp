/*
 * Loads both ad settings files into one object, stopping at the first fault, and then wires that
 * object's contents into an engine.
 */
#include "game/ads/ads_setup.hpp"

#include <memory>

#include "game/ads/ads_components.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/ads/settings_file.hpp"
#include "platform/core/engine.hpp"

rw::Result<AdsSetup> AdsSetup::load(const std::string& contentRoot, std::optional<rw::AdsMode> mode) {
    AdsSetup setup;
    const rw::Result<rw::SettingsFile> sdkFile = rw::SettingsFile::load(contentRoot + "/settings/sandbox_ads.yaml");
    if (!sdkFile) return rw::Failure{sdkFile.error()};
    if (const rw::Status applied = rw::applyAdsSettings(*sdkFile, setup.behaviour); !applied)
        return rw::Failure{applied.error()};
    // Applied after the file, so a mode given by the caller wins over the file's.
    if (mode) setup.behaviour.mode = *mode;
    rw::Result<AdUnitSettings> units = AdUnitSettings::load(contentRoot + "/settings/ads.yaml");
    if (!units) return rw::Failure{units.error()};
    setup.units = std::move(*units);
    return setup;
}

void AdsSetup::install(rw::Engine& engine) {
    engine.addSystem(std::make_unique<rw::SandboxAds>(engine, behaviour));
    // The engine gets the address of this member, so the AdsSetup must not be moved or destroyed
    // while the engine uses it.
    engine.provide(&units);
    registerAdsComponents(engine.types());
}
