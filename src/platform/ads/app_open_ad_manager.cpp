/*
 * Keeps one app-open ad in stock and renews it: loadAd fetches an ad and hooks its events,
 * showAdIfAvailable presents it, and its closing or failure to show drops it and loads again. The
 * hooks capture `this`, so the manager must outlive them.
 */
#include "platform/ads/app_open_ad_manager.hpp"

#include "platform/ads/sandbox_ads.hpp"
#include "platform/core/log.hpp"

namespace rw {

void AppOpenAdManager::loadAd() {
    if (m_loading || isAdAvailable()) return;
    m_loading = true;
    m_sdk.loadAppOpen(m_sdk.behaviour().appOpenManagerUnit, ScreenOrientation::Portrait, AdRequest{},
                      [this](std::shared_ptr<AppOpenAd> ad, const std::optional<AdError>& error) {
                          m_loading = false;
                          if (error) {
                              log::info("app-open manager: no ad ({})", error->message);
                              // No retry happens here; after a failed load, the next attempt waits
                              // for another call to loadAd.
                              return;
                          }
                          m_ad = std::move(ad);
                          m_loadTime = m_sdk.utcSeconds();
                          m_ad->onOpened = [this] { m_showing = true; };
                          m_ad->onClosed = [this] {
                              m_showing = false;
                              m_ad.reset();
                              loadAd();
                          };
                          m_ad->onFailedToShow = [this](const AdError& e) {
                              log::info("app-open manager: the ad could not show ({})", e.message);
                              m_showing = false;
                              m_ad.reset();
                              loadAd();
                          };
                      });
}

bool AppOpenAdManager::isAdAvailable() const {
    // With freshSeconds at 14400, an ad loaded at 1000 s is available until just before 15400 s.
    return m_ad && m_ad->isLoaded() && m_sdk.utcSeconds() - m_loadTime < freshSeconds;
}

void AppOpenAdManager::showAdIfAvailable() {
    if (m_showing || !isAdAvailable()) return;
    // Marked at once: the presented event comes a frame later, and a second tap meanwhile must not show again.
    m_showing = true;
    m_ad->show();
}

}  // namespace rw
