/*
 * Passes the component's start and its show call on to the SDK's app-open manager; without the SDK
 * both do nothing.
 */
#include "game/ads/open_app_demo_script.hpp"

#include "platform/ads/app_open_ad_manager.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/core/engine.hpp"

void OpenAppDemoScript::start() {
    if (rw::SandboxAds* ads = engine().system<rw::SandboxAds>()) ads->appOpenManager().loadAd();
}

void OpenAppDemoScript::ShowOpenAppAd() {
    if (rw::SandboxAds* ads = engine().system<rw::SandboxAds>()) ads->appOpenManager().showAdIfAvailable();
}
