#pragma once
// The game's single ad manager. The first one ever created keeps its object across scene loads; later copies
// remove themselves at creation. It initialises the sandbox ads SDK (retrying every 5 s of real time while
// offline), then requests every ad kind whose switch is on, and serves the game through show and hide calls.
//
//   mob_ads_network.cpp              lifetime, initialisation, banners, the store link
//   mob_ads_network_full_screen.cpp  interstitials with their unit list, rewarded, rewarded interstitial
//   mob_ads_network_app_open_native.cpp  app-open ad, native ad and the per-frame native work
//
// Every SDK event writes its fixed line to the debug log. Identifier fields a scene leaves empty take their
// value from the AdUnitSettings service (content/settings/ads.yaml).
//
// The rewarded fallback reaches the gameplay controller by name: the component "GameController" on the active
// object "GamePlay", through its methods "RewardSuccessfull" and "RewardFailed" registered for calls by name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/banner_status.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/core/component.hpp"
#include "platform/core/weak.hpp"

class MobAdsNetwork : public rw::Component {
    RW_COMPONENT(MobAdsNetwork)

public:
    static void describe(rw::TypeBuilder<MobAdsNetwork>& t);

    BannerStatus statusOfBanner = BannerStatus::Show;
    BannerStatus statusOfCustomBanner = BannerStatus::Show;
    rw::ObjectRef nativeAdCanvas;  ///< its UiCanvas is enabled to show the native ad
    std::string BannerID;
    std::string CustomBannerID;
    std::string RewardedVideoId;
    std::string RewardedInterstitialId;
    std::string AppOpenId;
    std::string NativeId;
    std::string PackageName;
    std::vector<std::string> InterstitialIds;
    int interstitialCounter = 0;
    std::shared_ptr<rw::BannerView> bannerView;
    std::shared_ptr<rw::BannerView> customBannerView;
    std::shared_ptr<rw::InterstitialAd> interstitial;
    std::shared_ptr<rw::RewardedAd> rewardedAd;
    std::shared_ptr<rw::RewardedInterstitialAd> rewardedInterstitialAd;
    std::shared_ptr<rw::AppOpenAd> OpenAppAd;
    std::shared_ptr<rw::NativeAd> nativeAd;
    bool nativeAdLoaded = false;
    double loadTime = 0;  ///< UTC seconds at which OpenAppAd finished loading
    bool isShowingAd = false;
    bool initialized = false;
    bool initializedCalled = false;  ///< an offline retry is pending
    bool bannerUsed = true;
    bool customBannerUsed = true;
    bool intersitialUsed = true;
    bool rewardedAdUsed = true;
    bool rewardedInterstitialUsed = true;
    bool appOpenAdUsed = true;
    bool nativeAdUsed = true;
    static rw::Weak<MobAdsNetwork> instance;
    rw::ObjectRef adNativePanel;
    rw::ObjectRef adIcon, adChoices;                        ///< objects with a UiRawImage
    rw::ObjectRef adHeadline, adCallToAction, adAdvertiser;  ///< objects with a UiText
    std::function<void()> successAction, failAction;

    void awake() override;
    void start() override;
    void update() override;

    // Initialisation, banners, the store link
    void InitializeAds();
    rw::AdRequest CreateAdRequest() const { return {}; }
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void RequestCustomBanner();
    void ShowCustomBanner();
    void HideCustomBanner();
    void RateUs();
    /// The store link RateUs opens: the settings' address with PackageName as its encoded "id".
    std::string storeAddress() const;

    // Interstitials and rewarded ads
    void LoadInterstitial(int id);
    void LoadInterstitial();
    void ShowInterstitial();
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
    void ShowRewardedVideo();
    void CreateAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

    // App-open and native ads
    void LoadAppOpenAd();
    bool IsAdAvailable() const;
    void ShowAppOpenAd();
    void RequestNativeAd();
    void ShowNativeAd();
    void HideNativeAd();

private:
    /// The SDK, or null (logged once) when the engine runs without one: then there are simply no ads.
    rw::SandboxAds* sdk();
    /// Carrier data or a local-area network, as the ads see the device.
    bool networkReachable();
    /// A handler that calls `fn` on this manager if it still exists when the SDK event arrives.
    template <class... A>
    std::function<void(A...)> handler(void (MobAdsNetwork::*fn)(A...));
    static void reportLateEvent();
    static void checkUnits(const MobAdsNetwork& m, rw::ContractReport& report);
    /// Each native view that is set must carry the widget its asset shows in, the canvas its UiCanvas.
    static void checkNativeViews(const MobAdsNetwork& m, rw::ContractReport& report);
    rw::Routine InitializeAdsWhenOnline();
    rw::Routine RetryNativeAd();

    void OnInitializationComplete(const rw::InitializationStatus& status);
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const rw::AdError& error);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleCustomAdLoaded();
    void HandleCustomAdFailedToLoad(const rw::AdError& error);
    void HandleCustomAdOpened();
    void HandleCustomAdClosed();
    void unregisterInterstitialHandlers();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const rw::AdError& error);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const rw::AdError& error);
    void OnSuccess(const rw::Reward& reward);
    void HandleRewardedAdClosed();
    void OnRewardedInterstitialLoaded(std::shared_ptr<rw::RewardedInterstitialAd> ad,
                                      const std::optional<rw::AdError>& error);
    void UserEarnedRewardCallback(const rw::Reward& reward);
    void HandleRewardedInterstitialFailedToPresent(const rw::AdError& error);
    void HandleRewardedInterstitialDidPresent();
    void HandleRewardedInterstitialDidDismiss();
    void HandleRewardedInterstitialPaid(const rw::AdValue& value);
    void OnAppOpenAdLoaded(std::shared_ptr<rw::AppOpenAd> ad, const std::optional<rw::AdError>& error);
    void HandleAppOpenDismissed();
    void HandleAppOpenFailedToPresent(const rw::AdError& error);
    void HandleAppOpenPresented();
    void HandleAppOpenImpression();
    void HandleNativeAdLoaded(std::shared_ptr<rw::NativeAd> ad);
    void HandleNativeAdFailedToLoad(const rw::AdError& error);
    void setNativeCanvasEnabled(bool on);
    /// The widget of a native view: null when the field is unset, or (one error line) when the object is
    /// gone or lacks it.
    template <class Widget>
    Widget* nativeView(rw::ObjectRef view, const char* field, const char* widget);
    void showNativeImage(rw::ObjectRef view, const char* field, std::shared_ptr<const rw::Image2D> image);
    void showNativeText(rw::ObjectRef view, const char* field, const std::string& text);
    /// Asks the gameplay controller's own rewarded fallback, when a play scene runs.
    void showFallbackRewardedAd();

    std::shared_ptr<rw::NativeAdLoader> m_nativeAdLoader;
    bool m_nativeRetryPending = false;
    bool m_missingSdkReported = false;
};

template <class... A>
std::function<void(A...)> MobAdsNetwork::handler(void (MobAdsNetwork::*fn)(A...)) {
    return [self = rw::Weak<MobAdsNetwork>(this), fn](A... args) {
        if (MobAdsNetwork* m = self.get())
            (m->*fn)(args...);
        else
            reportLateEvent();
    };
}
