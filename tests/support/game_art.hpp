#pragma once
// For the platform tests that spawn or draw the game's own art (its vehicles and machines, the HUD's tool
// buttons): the libraries learn it before the first test, as they do when the game starts. Not at static
// initialisation: the pictures are drawn with colours that are themselves statics of another file.
#include <gtest/gtest.h>

#include "game/art/game_art.hpp"

namespace rw::test {

class GameArtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { gameart::addGameArt(); }
};

inline ::testing::Environment* const kGameArt = ::testing::AddGlobalTestEnvironment(new GameArtEnvironment);

}  // namespace rw::test
