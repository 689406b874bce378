/*
 * Runs a scene change as a timed routine: LoadingScreen() closes what the play scene has open,
 * then starts LoadingWait(), which shows the panel, waits and loads. The bar has two drivers that
 * take turns through m_waitLength: while it is above 0 update() moves the bar by game time, and
 * once the routine sets it to 0 the routine moves the bar by load progress.
 */
#include "game/frontend/loading.hpp"

#include <algorithm>
#include <memory>

#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/play_services.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"

rw::Weak<Loading> Loading::instance;

namespace {
constexpr const char* kWho = "Loading";
}

void Loading::describe(rw::TypeBuilder<Loading>& t) {
    t.field("LoadingObj", &Loading::LoadingObj)
        .field("LoadingTitile", &Loading::LoadingTitile)
        .field("LoadingAd", &Loading::LoadingAd)
        .field("LoadingBar", &Loading::LoadingBar);
    t.method("SetLoadingText", &Loading::SetLoadingText);
    t.needsRef("LoadingObj").needsRef("LoadingTitile");
    t.check([](const Loading& l, rw::ContractReport& report) {
        const rw::GameObject* title = l.world().get(l.LoadingTitile);
        if (title && !title->getComponent<rw::UiImage>()) report.breach("LoadingTitile has no UiImage");
        const rw::GameObject* bar = l.world().get(l.LoadingBar);
        if (bar && !bar->getComponent<rw::UiRect>()) report.breach("LoadingBar has no UiRect");
    });
}

void Loading::start() {
    instance = this;
    engine().provide<LoadingScreenService>(this);
}

void Loading::update() {
    if (m_waitLength <= 0) return;
    // With TimeToLoad 3 the wait is 5 s, so 2.5 s in the bar stands at 0.7 * 0.5 = 0.35. The min
    // holds it at 0.7 if the wait runs over.
    showProgress(kWaitShare * float(std::min(1.0, (engine().time().time - m_waitStart) / m_waitLength)));
}

void Loading::onDestroy() {
    // Withdraws the service only if it is still this object, so a loading screen that started
    // later keeps its place.
    if (engine().service<LoadingScreenService>() == this) engine().provide<LoadingScreenService>(nullptr);
}

void Loading::closePlaySceneDialogs() {
    // The record's gameplay flag stays set after a play scene (and is set in a fresh record), so it alone
    // does not say a play scene is open: only a live controller does.
    GameController* controller = GameController::instance.get();
    // Outside a play scene this leaves early, so the same LoadingScreen() call also serves menus.
    if (!GameManager::Instance().gameplay || !controller) return;
    rw::World& w = world();
    for (rw::ObjectRef dialog : controller->popup) SceneLookup::deactivateIfActive(w, dialog);
    if (rw::GameObject* pause = w.find("PauseBtn")) {
        HudControls::setRendererShown(*pause, false);
        if (auto* button = pause->getComponent<rw::SpriteButton>()) button->disable();
    }
    for (rw::ObjectRef vehicle : {controller->van, controller->van1, controller->van2, controller->van3})
        SceneLookup::deactivateIfActive(w, vehicle);
}

void Loading::LoadingScreen(int SceneNum, float TimeToLoad) {
    closePlaySceneDialogs();
    startRoutine(LoadingWait(SceneNum, TimeToLoad));
}

void Loading::SetLoadingText() {
    // Without a network the title keeps the image the scene gave it.
    if (!PlayServices::networkReachable(engine())) return;
    rw::GameObject* title = SceneLookup::get(world(), LoadingTitile, "LoadingTitile", kWho);
    auto* image = title ? title->getComponent<rw::UiImage>() : nullptr;
    // Resized only once the new sprite is set, since the native size comes from the sprite.
    if (image && image->setSprite(LoadingAd)) image->setNativeSize();
}

void Loading::showProgress(float progress) {
    rw::GameObject* bar = world().get(LoadingBar);
    // The right anchor is a fraction of the parent's width, so 0.35 fills 35 percent of it.
    if (auto* rect = bar ? bar->getComponent<rw::UiRect>() : nullptr)
        rect->anchorMax.x = std::clamp(progress, 0.f, 1.f);
}

rw::Routine Loading::LoadingWait(int SceneNum, float TimeToLoad) {
    SceneLookup::setActive(world(), LoadingObj, true, "LoadingObj", kWho);
    showProgress(0);
    SetLoadingText();
    m_waitStart = engine().time().time;
    // A negative TimeToLoad counts as 0, so the length is at least 2 and update() can divide by
    // it.
    m_waitLength = 2.0 + std::max(0.f, TimeToLoad);
    co_await rw::waitSeconds(2.0);
    PlayServices::showInterstitial();
    co_await rw::waitSeconds(TimeToLoad);
    // Must be cleared before the load begins, or update() would go on writing 0.7 over the load's
    // progress.
    m_waitLength = 0;
    std::shared_ptr<const rw::AsyncLoad> load = engine().scenes().loadSceneAsync(SceneNum);
    // The bar follows the load until the new scene replaces this one (and this routine with it).
    while (!load->isDone) {
        // The load fills the last 0.3: half loaded shows 0.7 + 0.3 * 0.5 = 0.85.
        showProgress(kWaitShare + (1 - kWaitShare) * load->progress);
        co_await rw::nextFrame();
    }
    // Still here: the load failed (its error is in the log). Take the panel down so this scene stays usable.
    SceneLookup::setActive(world(), LoadingObj, false, "LoadingObj", kWho);
}
