/*
 * Runs a sandbox ad SDK and a MobAdsNetwork object inside the caller's engine and answers the
 * probe's questions from the two. The SDK supplies the counts and closes ads. The manager, looked
 * up through its static instance on each call, supplies readiness and the banner state, and both
 * read false while there is no instance.
 */
#include "ads_probe.hpp"

#include "game/ads/ad_unit_settings.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/world.hpp"

namespace {

class SandboxProbe : public AdsProbe {
public:
    explicit SandboxProbe(rw::Engine& engine) : m_engine(engine) {
        rw::AdsBehaviour b;
        b.loadSeconds = 0.1f;
        b.initSeconds = 0.1f;
        b.interstitialCloseDelay = 0.1f;
        m_sdk = &engine.addSystem(std::make_unique<rw::SandboxAds>(engine, b));
        m_settings.InterstitialIds = {"sandbox/interstitial-1"};
        engine.provide(&m_settings);
        engine.world().beginBatch();
        rw::GameObject& o = engine.world().create("AdsManager");
        auto* m = o.addComponent<MobAdsNetwork>();
        m->bannerUsed = m->customBannerUsed = m->appOpenAdUsed = m->nativeAdUsed = false;
        m->rewardedAdUsed = m->rewardedInterstitialUsed = false;
        engine.world().endBatch();
    }
    // The engine was given a pointer to a member of this probe, so it is withdrawn here. The probe
    // must therefore be destroyed before its engine, as a local declared after the scene is.
    ~SandboxProbe() override { m_engine.provide<AdUnitSettings>(nullptr); }

    bool interstitialReady() const override {
        MobAdsNetwork* m = MobAdsNetwork::instance.get();
        return m && m->interstitial && m->interstitial->isLoaded();
    }
    long shows() const override { return long(m_sdk->stats().shows); }
    long loadRequests() const override { return long(m_sdk->stats().loadRequests); }
    bool rectangleBannerAsked() const override {
        MobAdsNetwork* m = MobAdsNetwork::instance.get();
        return m && m->statusOfCustomBanner == BannerStatus::Show;
    }
    void close() override { m_sdk->pressClose(); }

private:
    rw::Engine& m_engine;
    rw::SandboxAds* m_sdk = nullptr;
    AdUnitSettings m_settings;
};

}  // namespace

std::unique_ptr<AdsProbe> AdsProbe::add(rw::Engine& engine) { return std::make_unique<SandboxProbe>(engine); }
