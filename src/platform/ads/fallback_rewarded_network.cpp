/*
 * Drives one rewarded ad through load, show and close by chaining its handlers, each ending in
 * finish. m_busy guards the single set of callbacks and the ad.
 */
#include "platform/ads/fallback_rewarded_network.hpp"

#include "platform/ads/ads_core.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/core/log.hpp"

namespace rw {

void FallbackRewardedNetwork::showRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail) {
    if (m_busy) {
        log::warn("second network: a rewarded ad is already on its way; this request fails");
        // Posted so that the refused caller hears back in a later frame, not from inside its own
        // call.
        m_sdk.m_core->post([onFail = std::move(onFail)] {
            if (onFail) onFail();
        });
        return;
    }
    m_busy = true;
    m_earned = false;
    m_onSuccess = std::move(onSuccess);
    m_onFail = std::move(onFail);
    m_ad = m_sdk.createRewarded(m_sdk.behaviour().fallbackRewardedUnit);
    m_ad->onLoaded = [this] { m_ad->show(); };
    m_ad->onFailedToLoad = [this](const AdError& e) {
        log::info("second network: no rewarded ad ({})", e.message);
        finish(false);
    };
    m_ad->onFailedToShow = [this](const AdError& e) {
        log::info("second network: the rewarded ad could not show ({})", e.message);
        finish(false);
    };
    // Only noted here; success is reported on closing, and the reward event is posted before the
    // closed one.
    m_ad->onUserEarnedReward = [this](const Reward&) { m_earned = true; };
    m_ad->onClosed = [this] { finish(m_earned); };
    m_ad->load(AdRequest{});
}

void FallbackRewardedNetwork::finish(bool success) {
    // Taken out first: the callback may well ask for the next ad at once.
    std::function<void()> callback = success ? std::move(m_onSuccess) : std::move(m_onFail);
    m_onSuccess = m_onFail = nullptr;
    // With the handlers gone, a late event cannot call finish again after m_ad is empty.
    m_ad->clearHandlers();
    m_ad.reset();
    m_busy = false;
    if (callback) callback();
}

}  // namespace rw
