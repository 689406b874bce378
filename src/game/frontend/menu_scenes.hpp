#pragma once
// Which menus the game runs with. By default build index 0 is the menu of the UI toolkit and index 1 its
// level selection with buttons; `--menu sprite` puts the sprite menu and the tile selection in their places,
// so Play, Back and the play scene's Menu lead through the sprite pair instead. The names of indexes 0 and 1
// stay, since the sound manager picks the music by the name "MainMenu".
#include <vector>

#include "platform/core/result.hpp"
#include "platform/core/scene_manager.hpp"

class MenuScenes {
public:
    static constexpr const char* spriteMenu = "MainMenuSprite";
    static constexpr const char* spriteSelection = "LevelSelectionSprite";

    /// Points indexes 0 and 1 at the sprite variants' files; fails when the build list lacks one.
    static rw::Status useSpriteMenus(std::vector<rw::SceneEntry>& buildList);
};
