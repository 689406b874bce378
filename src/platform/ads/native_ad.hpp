#pragma once
// Native ads: the SDK hands over the assets (icon, ad-choices logo, texts) and the game draws them in its own
// views, which it registers with the ad so that taps on them count as the ad's clicks.
#include <memory>
#include <vector>

#include "platform/ads/ad.hpp"
#include "platform/core/object_ref.hpp"
#include "platform/draw2d/draw_list_2d.hpp"

namespace rw {

enum class NativeAssetView { Icon, AdChoicesLogo, Headline, CallToAction, Advertiser };

class NativeAd : public Ad {
public:
    NativeAd(std::weak_ptr<detail::AdsCore> core, std::string unitId);

    const Image2D& iconTexture() const;
    const Image2D& adChoicesLogoTexture() const;
    const std::string& headlineText() const { return m_headline; }
    const std::string& callToActionText() const { return m_callToAction; }
    const std::string& advertiserText() const { return m_advertiser; }

    /// Registers a game object as the view showing one asset. The first registration counts the impression.
    void registerView(NativeAssetView asset, ObjectRef view);
    ObjectRef registeredView(NativeAssetView asset) const;
    /// A tap on a game object: when it is one of this ad's views, the ad's click (raised in a later frame).
    bool viewTapped(ObjectRef view);

private:
    std::string m_headline, m_callToAction, m_advertiser;
    ObjectRef m_views[5];
    bool m_impressionCounted = false;
};

/// Requests native ads for one unit; every successful load hands over a fresh NativeAd.
class NativeAdLoader : public std::enable_shared_from_this<NativeAdLoader> {
public:
    NativeAdLoader(std::weak_ptr<detail::AdsCore> core, std::string unitId)
        : m_core(std::move(core)), m_unitId(std::move(unitId)) {}
    const std::string& unitId() const { return m_unitId; }
    void loadAd(const AdRequest& request);

    std::function<void(std::shared_ptr<NativeAd>)> onNativeAdLoaded;
    std::function<void(const AdError&)> onFailedToLoad;

private:
    std::weak_ptr<detail::AdsCore> m_core;
    std::string m_unitId;
};

}  // namespace rw
