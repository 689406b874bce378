#pragma once
// A banner: a strip of the given size at a screen position, drawn by the SDK's overlay once loaded and while
// visible. Banners start visible; hide() and show() only switch that.
#include "platform/ads/ad.hpp"

namespace rw {

class BannerView : public Ad {
public:
    BannerView(std::weak_ptr<detail::AdsCore> core, std::string unitId, AdSize size, AdPosition position)
        : Ad(std::move(core), AdKind::Banner, std::move(unitId)), m_size(size), m_position(position) {}

    void load(const AdRequest& request);
    void show();
    void hide() { m_visible = false; }
    bool visible() const { return m_visible; }
    /// Loaded, not destroyed and visible: what the overlay draws.
    bool onScreen() const { return isLoaded() && m_visible; }
    AdSize size() const { return m_size; }
    AdPosition position() const { return m_position; }

private:
    friend class detail::AdsCore;
    void countImpression();
    AdSize m_size;
    AdPosition m_position;
    bool m_visible = true;
    bool m_impressionCounted = false;  ///< one impression per load, on the first frame it is on screen
};

}  // namespace rw
