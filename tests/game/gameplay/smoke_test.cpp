/*
 * Builds the play scene and prints its captured log, asserting nothing.
 */
#include "play_scene_fixture.hpp"
namespace {
TEST(Smoke, Loads) {
    playtest::PlayScene s({1, 1, 1});
    for (auto& l : s.log.lines()) std::printf("%s\n", l.c_str());
}
}
