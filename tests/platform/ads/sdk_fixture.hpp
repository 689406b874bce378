#pragma once
// An engine with the sandbox SDK, time driven by hand, and a recorder of every event an ad raises.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/sandbox_ads.hpp"
#include "platform/core/engine.hpp"
#include "platform/device/device.hpp"
#include "support/ads_behaviour.hpp"

namespace rw::test {

/// A UTC clock reading `seconds` after the epoch.
inline Device::Clock::time_point utcClock(double seconds) {
    return Device::Clock::time_point(
        std::chrono::duration_cast<Device::Clock::duration>(std::chrono::duration<double>(seconds)));
}

class SdkFixture : public ::testing::Test {
protected:
    explicit SdkFixture(AdsBehaviour b = testBehaviour())
        : sdk(engine.addSystem(std::make_unique<SandboxAds>(engine, std::move(b)))) {
        device.forceReachability(Reachability::Lan);
        device.setClock([this] { return utcClock(utc); });
        engine.provide(&device);
    }

    /// Runs frames of `dt` real seconds until `seconds` have passed.
    void run(double seconds, float dt = 0.1f) {
        for (double t = 0; t + 1e-6 < seconds; t += dt) engine.frame(dt);
    }

    Engine engine;
    SandboxAds& sdk;
    Device device;
    double utc = 1.7e9;
};

/// Every event of an ad as a short word, in arrival order.
struct Recorder {
    std::vector<std::string> events;

    void attach(Ad& ad) {
        ad.onLoaded = [this] { events.push_back("loaded"); };
        ad.onFailedToLoad = [this](const AdError& e) { events.push_back("failedToLoad:" + std::to_string(e.code)); };
        ad.onOpened = [this] { events.push_back("opened"); };
        ad.onClosed = [this] { events.push_back("closed"); };
        ad.onFailedToShow = [this](const AdError& e) { events.push_back("failedToShow:" + std::to_string(e.code)); };
        ad.onImpression = [this] { events.push_back("impression"); };
        ad.onClicked = [this] { events.push_back("clicked"); };
        ad.onPaid = [this](const AdValue&) { events.push_back("paid"); };
    }
    void attach(RewardedAd& ad) {
        attach(static_cast<Ad&>(ad));
        ad.onUserEarnedReward = [this](const Reward&) { events.push_back("reward"); };
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

}  // namespace rw::test
