#pragma once
// The ad manager on the sandbox SDK in an engine driven by hand: a settable network, a fake UTC clock, an
// in-memory preference store, the shipped-style ad units, a link opener that records, and the debug log.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/ads_behaviour.hpp"
#include "support/log_capture.hpp"
#include "game/ads/ad_unit_settings.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/core/engine.hpp"
#include "platform/device/device.hpp"
#include "platform/store/key_value_store.hpp"

namespace adstest {

inline AdUnitSettings units() {
    AdUnitSettings s;
    s.BannerID = "unit/banner";
    s.CustomBannerID = "unit/rectangle";
    s.RewardedVideoId = "unit/rewarded";
    s.RewardedInterstitialId = "unit/rewarded-interstitial";
    s.AppOpenId = "unit/app-open";
    s.NativeId = "unit/native";
    s.InterstitialIds = {"unit/interstitial-1", "unit/interstitial-2", "unit/interstitial-3"};
    s.PackageName = "com.example.roadwright";
    s.StoreDetailsAddress = "market://details";
    s.AndroidRewardedVideoID = "unit/standalone-rewarded";
    return s;
}

/// Scenes built in code: each build-list entry's path names a builder.
class CodeScenes : public rw::SceneReader {
public:
    std::map<std::string, std::function<void(rw::World&)>> builders;

    rw::Result<std::unique_ptr<rw::PreparedScene>> prepare(const rw::SceneEntry& e) override {
        struct Prepared : rw::PreparedScene {
            std::function<void(rw::World&)> build;
            rw::Result<bool> advance() override { return true; }
            float progress() const override { return 1; }
            rw::Status instantiate(rw::World& world) override {
                build(world);
                return {};
            }
        };
        auto p = std::make_unique<Prepared>();
        p->build = builders.at(e.path);
        return p;
    }
};

class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() : sdk(engine.addSystem(std::make_unique<rw::SandboxAds>(engine, rw::test::testBehaviour()))) {
        device.forceReachability(rw::Reachability::Lan);
        device.setClock([this] {
            return rw::Device::Clock::time_point(std::chrono::duration_cast<rw::Device::Clock::duration>(
                std::chrono::duration<double>(utc)));
        });
        engine.provide(&device);
        engine.provide(&settings);
        engine.provide(&store);
    }

    /// A new object carrying a fresh manager; `configure` runs before its awake, as a scene file's fields would.
    MobAdsNetwork* makeManager(const std::function<void(MobAdsNetwork&)>& configure = {}, const char* name = "AdsManager") {
        engine.world().beginBatch();
        auto* m = engine.world().create(name).addComponent<MobAdsNetwork>();
        if (configure) configure(*m);
        engine.world().endBatch();
        return m;
    }

    void setMode(rw::AdsMode mode) {
        rw::AdsBehaviour b = rw::test::testBehaviour();
        b.mode = mode;
        sdk.setBehaviour(b);
    }

    /// Frames of `dt` real seconds until `seconds` have passed.
    void run(double seconds, float dt = 0.1f) {
        for (double t = 0; t + 1e-6 < seconds; t += dt) engine.frame(dt);
    }

    /// The game's own debug-log lines since the last call (the SDK's diagnostics left out).
    std::vector<std::string> gameLog() {
        std::vector<std::string> out;
        const auto all = log.lines();
        for (size_t i = m_logSeen; i < all.size(); ++i) {
            const std::string& line = all[i];
            if (line.rfind("warning:", 0) == 0) continue;
            if (line.find("sandbox ads:") != std::string::npos || line.find("second network:") != std::string::npos ||
                line.find("app-open manager:") != std::string::npos)
                continue;
            out.push_back(line);
        }
        m_logSeen = all.size();
        return out;
    }

    rw::test::LogCapture log;
    rw::Engine engine;
    rw::SandboxAds& sdk;
    AdUnitSettings settings = units();
    rw::KeyValueStore store;
    rw::Device device;
    double utc = 1.7e9;

private:
    size_t m_logSeen = 0;
};

using Lines = std::vector<std::string>;

}  // namespace adstest
