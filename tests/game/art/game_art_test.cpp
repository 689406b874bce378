// The game's pictures in an engine's library: one mission picture per level and the vehicle cards, added to
// the toolkit's collections of the same names without losing what the toolkit put there.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/art/game_art.hpp"
#include "platform/core/engine.hpp"
#include "platform/sprites/sprite_library.hpp"
#include "support/game_art.hpp"

namespace {

TEST(GameArt, AddsTheLevelPicturesAndCardsBesideTheToolkitsPieces) {
    rw::Engine engine;
    engine.types().addContent<rw::SpriteLibrary>(gameart::addGameArt);
    engine.types().addContent<rw::SpriteLibrary>(gameart::addGameArt);  // a second registration changes nothing
    const rw::SpriteLibrary& lib = rw::spriteLibraryOf(engine);
    std::vector<std::string> wanted = {"mission/panel", "mission/ok", "menu/play", "menu/lock", "menu/level_1"};
    for (int i = 1; i <= 8; ++i) wanted.push_back("mission/" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) wanted.push_back("menu/card_" + std::to_string(i));
    for (int i = 3; i <= 4; ++i) wanted.push_back("menu/card_drill_" + std::to_string(i));
    for (const auto& path : wanted) EXPECT_TRUE(lib.find(path)) << lib.whyMissing(path);
}

// Every picture the game names, the toolkit's pieces and its own alike, is in the library it fills.
TEST(GameArt, HasEverySpriteTheGameNames) {
    rw::Engine engine;
    rw::test::useGameArt(engine);
    const rw::SpriteLibrary& lib = rw::spriteLibraryOf(engine);
    std::vector<std::string> wanted = {
        "hud/drill", "hud/cutter", "hud/tipper", "hud/lower", "hud/raise", "hud/swing", "hud/pause", "hud/camera",
        "hud/watch_video", "hud/accelerator", "hud/brake", "hud/steer_left", "hud/steer_right", "hud/wheel",
        "hud/timer", "mission/panel", "mission/ok", "dialogs/panel", "dialogs/resume", "dialogs/replay",
        "dialogs/menu", "dialogs/next", "dialogs/star", "dialogs/star_empty", "menu/play", "menu/lock",
        "ui/panel", "ui/button", "ui/toggle_on", "ui/toggle_off", "ui/slider_track", "ui/slider_fill",
        "ui/slider_handle", "ui/star", "ui/star_empty", "ui/icon_shield", "markers/pin", "joystick/base",
        "joystick/knob"};
    for (int i = 1; i <= 8; ++i) wanted.push_back("menu/level_" + std::to_string(i));
    for (int d = 0; d < 16; ++d) wanted.push_back("markers/pointer_" + std::to_string(d));
    for (const auto& path : wanted) EXPECT_TRUE(lib.find(path)) << lib.whyMissing(path);
}

// Each level's picture draws its own mission: no two are the same picture.
TEST(GameArt, EveryLevelHasAPictureOfItsOwn) {
    const rw::SpriteCollection mission = gameart::missionArt();
    std::set<std::vector<uint8_t>> seen;
    const float scale = 0.25f;
    const rw::Image2D& atlas = mission.atlas(scale);
    for (int level = 1; level <= 8; ++level) {
        const rw::SpriteFrame f = mission.frame(mission.find(std::to_string(level)), scale);
        std::vector<uint8_t> pixels;
        const int x0 = int(f.uvMin.x * float(atlas.width)), x1 = int(f.uvMax.x * float(atlas.width));
        const int y0 = int(f.uvMin.y * float(atlas.height)), y1 = int(f.uvMax.y * float(atlas.height));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int k = 0; k < 4; ++k) pixels.push_back(atlas.rgba[size_t((y * atlas.width + x) * 4 + k)]);
        EXPECT_GT(pixels.size(), 1000u);
        EXPECT_TRUE(seen.insert(pixels).second) << "level " << level << " looks like another level";
    }
}

}  // namespace
