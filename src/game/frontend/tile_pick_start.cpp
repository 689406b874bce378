/*
 * Handles the press on a level tile: it turns away repeated presses and locked levels, hands the
 * level to the SelectionScene beside it, then starts the loading screen. m_loading is set only
 * once a loading screen was found, so a press that failed for want of one can be repeated.
 */
#include "game/frontend/tile_pick_start.hpp"

#include "game/frontend/loading.hpp"
#include "game/frontend/menu_services.hpp"
#include "game/frontend/selection_scene.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

void TilePickStart::describe(rw::TypeBuilder<TilePickStart>& t) {
    t.field("playScene", &TilePickStart::playScene).field("timeToLoad", &TilePickStart::timeToLoad);
    t.method("Pick", &TilePickStart::Pick);
    t.check([](const TilePickStart& s, rw::ContractReport& report) {
        if (!s.gameObject().getComponent<SelectionScene>()) report.breach("no SelectionScene on the same object");
        // Written as a negated comparison so that a NaN is reported too.
        if (!(s.timeToLoad >= 0)) report.breach("timeToLoad must not be negative");
    });
}

void TilePickStart::Pick(int level) {
    if (m_loading) return;  // the loading screen is up; further presses wait for the play scene
    auto* selection = gameObject().getComponent<SelectionScene>();
    if (!selection) {
        rw::log::error("TilePickStart on '{}': no SelectionScene beside it", gameObject().name());
        return;
    }
    // Tested before the pick, because everything below would start the play scene even for a level
    // the selection ignores.
    if (SelectionScene::levelLocked(MenuServices::store(engine()), level)) return;
    selection->LoadNextlevel(level);
    Loading* screen = Loading::instance.get();
    if (!screen) {
        rw::log::error("TilePickStart: no loading screen in the scene; the play scene cannot start");
        return;
    }
    m_loading = true;
    screen->LoadingScreen(playScene, timeToLoad);
}
