// Drawing of the sandbox SDK's overlays: banners as strips at their positions, the full-screen ad over
// everything with its countdown and close button. Plain quads and text, so it shows in any window.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/ads_core.hpp"
#include "platform/draw2d/draw_list_2d.hpp"

namespace rw::detail {
namespace {

constexpr int bannerLayer = 900;      // over the game's own 2D layers
constexpr int fullScreenLayer = 1000;  // over everything

const Color paper{0.97f, 0.96f, 0.9f, 1};
const Color ink{0.12f, 0.12f, 0.14f, 1};
const Color accent{0.95f, 0.62f, 0.1f, 1};
const Color muted{0.45f, 0.45f, 0.5f, 1};

// The border is the part of the edge quad that the smaller fill quad leaves uncovered, so the fill
// must come second. It grows inwards, which keeps the drawn shape equal to the rectangle used for
// hit-testing.
void frame(DrawList2D& list, AdRect r, Color fill, Color edge, float width) {
    list.quad({r.min, r.max, edge});
    list.quad({r.min + Vec2(width), r.max - Vec2(width), fill});
}

const char* title(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "Sandbox interstitial ad";
        case AdKind::Rewarded: return "Sandbox rewarded video";
        case AdKind::RewardedInterstitial: return "Sandbox rewarded interstitial";
        case AdKind::AppOpen: return "Sandbox app-open ad";
        default: return "Sandbox ad";
    }
}

void drawBanner(DrawList2D& list, const BannerView& banner, Vec2 screen) {
    const AdRect r = bannerRect(banner.size(), banner.position(), screen);
    const float h = r.max.y - r.min.y;
    frame(list, r, paper, accent, 2);
    // Within the banner's width too: on a small screen the banner shrinks with it, and so does its text.
    const float big = std::min({22.f, h * 0.3f, (r.max.x - r.min.x) * 0.075f});
    list.text({"Sandbox ad", {(r.min.x + r.max.x) / 2, r.min.y + h * 0.18f}, big, ink, TextAlign::Center});
    list.text({banner.unitId(), {(r.min.x + r.max.x) / 2, r.min.y + h * 0.18f + big * 1.2f}, big * 0.6f, muted,
               TextAlign::Center});
}

// Paints from back to front: dimmed game, panel, texts, then the close button. The presentation
// must hold an ad, as it is dereferenced unchecked.
void drawFullScreen(DrawList2D& list, const Presentation& p, Vec2 screen) {
    list.quad({{0, 0}, screen, {0, 0, 0, 0.88f}});
    const AdRect panel = fullScreenPanelRect(screen);
    frame(list, panel, paper, accent, 4);
    const Vec2 size = panel.max - panel.min;
    const float cx = (panel.min.x + panel.max.x) / 2;
    // The floor of 18 takes over on screens less than about 306 pixels high, where 7% of the
    // panel's height would be smaller.
    const float px = std::max(18.f, size.y * 0.07f);
    list.text({title(p.ad->kind()), {cx, panel.min.y + size.y * 0.22f}, px, ink, TextAlign::Center});
    list.text({p.ad->unitId(), {cx, panel.min.y + size.y * 0.22f + px * 1.4f}, px * 0.5f, muted, TextAlign::Center});

    std::string status;
    // A positive countdown marks a rewarded kind, and the test also keeps the division below from
    // dividing by zero.
    if (p.countdown > 0) {
        // The countdown bar runs the width of the panel's lower part.
        const float done = float(std::min(1.0, p.elapsed / p.countdown));
        const AdRect bar{{panel.min.x + size.x * 0.1f, panel.min.y + size.y * 0.7f},
                         {panel.max.x - size.x * 0.1f, panel.min.y + size.y * 0.7f + px * 0.5f}};
        list.quad({bar.min, bar.max, {0.85f, 0.85f, 0.85f, 1}});
        // Five seconds into a ten-second video fills half the track. The cap on `done` stops the
        // bar at the track's right end if elapsed goes past the countdown.
        list.quad({bar.min, {bar.min.x + (bar.max.x - bar.min.x) * done, bar.max.y}, accent});
        status = p.rewardEarned ? std::string("Reward earned: close to collect it")
                                : "Reward in " + std::to_string(int(std::ceil(p.countdown - p.elapsed))) + " s";
    } else if (!p.closeAvailable()) {
        // Rounding up means 2.5 seconds left reads as 3, and the text can't reach 0 while the
        // button is still missing.
        status = "Close in " + std::to_string(int(std::ceil(p.closeDelay - p.elapsed))) + " s";
    } else {
        status = p.ad->kind() == AdKind::AppOpen ? "Continue to the game with the button above" : "Tap the ad or close it";
    }
    list.text({status, {cx, panel.min.y + size.y * 0.78f}, px * 0.6f, ink, TextAlign::Center});

    // Tested apart from the status chain, because a rewarded ad may offer its button while the
    // countdown is still running. At 1280x720 the button starts at x = 1212, right of the panel's
    // edge at 1177.6, so it sits on the dimmed backdrop.
    if (p.closeAvailable()) {
        const AdRect close = closeButtonRect(screen);
        frame(list, close, {0.2f, 0.2f, 0.22f, 1}, paper, 2);
        const float side = close.max.y - close.min.y;
        list.text({"X", {(close.min.x + close.max.x) / 2, close.min.y + side * 0.2f}, side * 0.6f, paper,
                   TextAlign::Center});
    }
}

}  // namespace

// Each layer is requested only when there is something to draw on it. Sizes come from core.screen,
// so that has to match the window for the overlays to land in place.
void drawAdsOverlay(const AdsCore& core, Overlay2D& overlay) {
    const auto banners = core.bannersOnScreen();
    if (!banners.empty()) {
        DrawList2D& list = overlay.layer(bannerLayer);
        for (const auto& banner : banners) drawBanner(list, *banner, core.screen);
    }
    if (core.showing) drawFullScreen(overlay.layer(fullScreenLayer), *core.showing, core.screen);
}

}  // namespace rw::detail
