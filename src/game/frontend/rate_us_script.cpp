/*
 * Decides when the rating prompt appears and handles its two answers. start() counts down a
 * process-wide counter and calls ShowRateUsPopUp() at 0, which still refuses if the player has
 * rated or the network is down. Both answers set the time scale to 1 and close the popup; rating
 * stores a lasting flag, "later" refills the counter.
 */
#include "game/frontend/rate_us_script.hpp"

#include "game/frontend/link_settings.hpp"
#include "game/frontend/menu_services.hpp"
#include "game/gameplay/play_services.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/ui/ui_image.hpp"

rw::Weak<RateUsScript> RateUsScript::instance;
// Static, so the count carries on across scene loads: 2 becomes 1, then 0, and the third start
// prompts.
int RateUsScript::iterationCounter = 2;

namespace {
constexpr const char* kWho = "RateUsScript";
}

void RateUsScript::describe(rw::TypeBuilder<RateUsScript>& t) {
    t.field("blackTexture", &RateUsScript::blackTexture)
        .field("rateUsPopUp", &RateUsScript::rateUsPopUp)
        .field("isCounterBased", &RateUsScript::isCounterBased)
        .field("rateUsLink", &RateUsScript::rateUsLink)
        .field("afterHowMuchIteration", &RateUsScript::afterHowMuchIteration)
        .method("ShowRateUsPopUp", &RateUsScript::ShowRateUsPopUp)
        .method("HideRateUs", &RateUsScript::HideRateUs)
        .method("rateUsButton", &RateUsScript::rateUsButton)
        .method("WillRateUsLaterButton", &RateUsScript::WillRateUsLaterButton)
        .needsRef("blackTexture")
        .needsRef("rateUsPopUp");
    t.check([](const RateUsScript& r, rw::ContractReport& report) {
        const rw::GameObject* backdrop = r.world().get(r.blackTexture);
        // An unset backdrop is left to needsRef; this looks at one that exists but lacks the image
        // setBackdropBlocks() switches.
        if (backdrop && !backdrop->getComponent<rw::UiImage>())
            report.breach("blackTexture '" + backdrop->name() + "' has no UiImage");
        // A negative count would never come down to 0: the prompt would never show again.
        if (r.afterHowMuchIteration < 0) report.breach("afterHowMuchIteration must not be negative");
    });
}

void RateUsScript::awake() { instance = this; }

void RateUsScript::start() {
    if (!isCounterBased) return;
    // The counter stays at 0 here, so a prompt refused for lack of network is tried again at the
    // next start.
    if (iterationCounter == 0) {
        ShowRateUsPopUp();
        return;
    }
    iterationCounter -= 1;
    rw::log::debug("{}", iterationCounter);
}

void RateUsScript::setBackdropBlocks(bool blocks) {
    rw::GameObject* backdrop = world().get(blackTexture);
    // Just the touch blocking changes; the backdrop object itself stays as active as it was.
    if (auto* image = backdrop ? backdrop->getComponent<rw::UiImage>() : nullptr) image->raycastTarget = blocks;
}

void RateUsScript::ShowRateUsPopUp() {
    if (MenuServices::store(engine()).getInt(ratedKey) != 0 || !PlayServices::networkReachable(engine())) return;
    setBackdropBlocks(true);
    if (rw::GameObject* popup = world().get(rateUsPopUp)) popup->setActive(true);
}

void RateUsScript::HideRateUs() {
    setBackdropBlocks(false);
    if (rw::GameObject* popup = world().get(rateUsPopUp)) popup->setActive(false);
}

void RateUsScript::rateUsButton() {
    engine().time().timeScale = 1;
    // Stored before the link is tried, so the prompt counts as answered even if the page fails to
    // open.
    MenuServices::store(engine()).setInt(ratedKey, 1);
    if (const LinkSettings* links = MenuServices::links(engine(), kWho))
        MenuServices::openLink(engine(), links->storeDetails(MenuServices::appIdentifier(engine()), "en"), kWho);
    HideRateUs();
}

void RateUsScript::WillRateUsLaterButton() {
    engine().time().timeScale = 1;
    // With 4, the next four starts count down to 0 and the fifth prompts; with 0, the very next
    // one does.
    iterationCounter = afterHowMuchIteration;
    HideRateUs();
}
