#include "game/gameplay/banner_over_dialogs.hpp"

#include <cmath>

#include "game/ads/mob_ads_network.hpp"
#include "platform/core/world.hpp"

void BannerOverDialogs::describe(rw::TypeBuilder<BannerOverDialogs>& t) {
    t.field("dialogs", &BannerOverDialogs::dialogs);
}

bool BannerOverDialogs::anyDialogUp() const {
    for (rw::ObjectRef ref : dialogs) {
        const rw::GameObject* d = world().get(ref);
        // Resting where a dialog shows: a sliding one only once it has arrived, so the banner never lands on a
        // panel still moving over the steering.
        if (d && d->activeInHierarchy() && std::abs(d->localPosition().x) < 0.01f) return true;
    }
    return false;
}

void BannerOverDialogs::start() { apply(anyDialogUp()); }

void BannerOverDialogs::update() {
    const bool up = anyDialogUp();
    if (!m_applied || up != m_shown) apply(up);
}

// Only changes reach the manager: it records the status and applies it once its banner has loaded.
void BannerOverDialogs::apply(bool show) {
    MobAdsNetwork* ads = MobAdsNetwork::instance.get();
    if (!ads) return;
    if (show)
        ads->ShowCustomBanner();
    else
        ads->HideCustomBanner();
    m_shown = show;
    m_applied = true;
}
