/*
 * Adds the front end's component types to the registry it is given, then has the game art add its
 * own to the same one; it keeps no state.
 */
#include "game/frontend/frontend_components.hpp"

#include "game/art/game_art.hpp"
#include "platform/sprites/sprite_library.hpp"
#include "game/frontend/action_list.hpp"
#include "game/frontend/free_drive.hpp"
#include "game/frontend/m_controller.hpp"
#include "game/frontend/main_menu.hpp"
#include "game/frontend/menu_controller.hpp"
#include "game/frontend/rate_us_script.hpp"
#include "game/frontend/scale_btn_effect.hpp"
#include "game/frontend/selection_controller.hpp"
#include "game/frontend/selection_scene.hpp"
#include "game/frontend/settings_panel_binding.hpp"
#include "game/frontend/tile_pick_start.hpp"
#include "game/frontend/ui_slide_in.hpp"

// A new front-end component needs its own line here as well as its describe(), since scene files
// find components by name through this registry.
void registerFrontendComponents(rw::TypeRegistry& types) {
    types.add<MainMenu>();
    types.add<M_Controller>();
    types.add<UI_SlideIn>();
    types.add<SelectionController>();
    types.add<SelectionScene>();
    types.add<TilePickStart>();
    types.add<RateUsScript>();
    types.add<MenuController>();
    types.add<FreeDrive>();
    types.add<SettingsPanelBinding>();
    types.add<ActionList>();
    types.add<ScaleBtnEffect>();
    gameart::registerGameArt(types);  // the vehicle cards the menus show
}
