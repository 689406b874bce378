// The game's standard layout: every action of the driving and the machines works from the keyboard and a
// pad, and no key works two of them.
#include "game/gameplay/game_controls.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using rw::InputBinding;
using rw::InputBindings;
using rw::InputState;
using rw::PadAxis;

TEST(GameControls, EveryActionAnswersToItsKeysAndPad) {
    const InputBindings b = gameControls();
    const char* actions[] = {"throttle", "brake", "steerLeft", "steerRight", "handbrake", "camera", "drill",
                             "cut",      "raise", "lower",     "swing",      "tip",       "pause"};
    for (const char* action : actions) {
        const InputBinding* binding = b.find(action);
        ASSERT_NE(binding, nullptr) << action;
        ASSERT_FALSE(binding->keys.empty()) << action;
        for (const std::string& key : binding->keys) {
            InputState in;
            in.setKey(key, true);
            EXPECT_EQ(b.value(in, action), 1.f) << action << " " << key;
            EXPECT_TRUE(b.pressed(in, action)) << action << " " << key;
        }
        EXPECT_TRUE(!binding->padButtons.empty() || binding->axis != PadAxis::Count) << action << " has no pad control";
        for (const std::string& button : binding->padButtons) {
            InputState in;
            in.padConnected(1, "pad");
            in.setPadButton(1, button, true);
            EXPECT_TRUE(b.down(in, action)) << action << " " << button;
        }
    }
    // no key is bound to two actions, so one press never works two machines
    std::map<std::string, std::string> owner;
    for (const InputBinding& binding : b.all())
        for (const std::string& key : binding.keys) EXPECT_TRUE(owner.emplace(key, binding.action).second) << key;
    EXPECT_EQ(owner.count("Escape"), 0u) << "Escape stays the back key";
}

}  // namespace
