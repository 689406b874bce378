// The settings readers: the sandbox ads' behaviour, the ad units, the links and the scene build list. The first
// byte picks the reader, the rest is the file.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/ads/ad_unit_settings.hpp"
#include "game/frontend/link_settings.hpp"
#include "platform/ads/ads_behaviour.hpp"
#include "platform/ads/settings_file.hpp"
#include "platform/content/content.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
        case 1:
        case 2:
            if (auto file = rw::SettingsFile::parse(text, "fuzz.yaml")) {
                rw::AdsBehaviour behaviour;
                AdUnitSettings units;
                LinkSettings links;
                if (data[0] % 4 == 0) (void)rw::applyAdsSettings(*file, behaviour);
                if (data[0] % 4 == 1) (void)AdUnitSettings::apply(*file, units);
                if (data[0] % 4 == 2) (void)LinkSettings::apply(*file, links);
            }
            break;
        default: {
            static const std::string path =
                (std::filesystem::temp_directory_path() / ("rw_fuzz_build_" + std::to_string(getpid()) + ".yaml"))
                    .string();
            std::ofstream(path, std::ios::binary) << text;
            (void)rw::readBuildList(path);  // a bad list is a failure, never a crash
            std::remove(path.c_str());
        }
    }
    return 0;
}
