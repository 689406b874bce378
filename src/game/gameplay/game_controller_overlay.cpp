// The loading overlay between a completed level and the next: the dialogs close, a loading panel shows with a
// caption that depends on the network, an interstitial is asked for after 2 s and the next level starts 2 s
// later. Its routine runs in game time; the next-level action lets time run before the overlay starts.
#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/play_services.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "platform/core/log.hpp"

void GameController::setLoadingOn() {
    rw::World& w = world();
    for (rw::ObjectRef dialog : popup) SceneLookup::deactivateIfActive(w, dialog);
    hidePauseButton();
    for (rw::ObjectRef vehicle : {van, van1, van2, van3}) SceneLookup::deactivateIfActive(w, vehicle);
    setActive(LoadingGO, true, "LoadingGO");
    SetLoadingText();
    startRoutine(loading());
}

void GameController::SetLoadingText() {
    const bool online = PlayServices::networkReachable(engine());
    setActive(LoadingAddTxt, online, "LoadingAddTxt");
    setActive(LoadingTxt, !online, "LoadingTxt");
}

rw::Routine GameController::loading() {
    rw::log::debug("loading corutine");
    co_await rw::waitSeconds(2);
    PlayServices::showInterstitial();
    co_await rw::waitSeconds(2);
    NextBtnActive();
}
