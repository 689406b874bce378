/*
 * Decides at start whether to open the consent panel or go straight to starting the ads. The
 * decision rests on a stored key: start looks for it, and answer writes it on Accept or Decline,
 * then closes the panel and starts the ads. The privacy panel opens and closes independently of
 * this.
 */
#include "game/ads/concent_and_policy.hpp"

#include "game/ads/mob_ads_network.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/store/key_value_store.hpp"

void ConcentAndPolicy::describe(rw::TypeBuilder<ConcentAndPolicy>& t) {
    t.field("consentPanel", &ConcentAndPolicy::consentPanel)
        .field("privacyPanel", &ConcentAndPolicy::privacyPanel)
        .method("Accept", &ConcentAndPolicy::Accept)
        .method("Decline", &ConcentAndPolicy::Decline)
        .method("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy)
        .method("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay)
        .needsRef("consentPanel")
        .needsRef("privacyPanel");
}

void ConcentAndPolicy::start() {
    const rw::KeyValueStore* store = engine().service<rw::KeyValueStore>();
    if (!store) rw::log::error("ConcentAndPolicy: no preference store; the consent question is asked every run");
    // A stored 0 counts as answered too, since only the key's presence is tested. Without a store
    // the panel opens.
    if (store && store->hasKey(consentKey)) {
        initializeAds();
        setActive(consentPanel, false);
    } else {
        setActive(consentPanel, true);
    }
}

void ConcentAndPolicy::Accept() { answer(1); }
void ConcentAndPolicy::Decline() { answer(0); }
void ConcentAndPolicy::ShowPrivacy() { setActive(privacyPanel, true); }
void ConcentAndPolicy::PrivacyOkay() { setActive(privacyPanel, false); }

void ConcentAndPolicy::answer(int value) {
    if (rw::KeyValueStore* store = engine().service<rw::KeyValueStore>()) store->setInt(consentKey, value);
    setActive(consentPanel, false);
    initializeAds();
}

void ConcentAndPolicy::setActive(rw::ObjectRef object, bool on) {
    if (rw::GameObject* o = world().get(object)) o->setActive(on);
}

// Does nothing when there is no manager. The manager's own start calls InitializeAds as well,
// which returns at once when initialisation is already complete.
void ConcentAndPolicy::initializeAds() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
}
