// The countdown: its text, its tick and its expiry, on a small scene built in code.
#include <gtest/gtest.h>

#include <string>

#include "game/gameplay/time_handler.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/sprites/sprite_label.hpp"
#include "platform/ui/ui_text.hpp"

namespace {

// A part that has run below zero within a frame (the hundredths step past 0 before the seconds roll over)
// reads 0, never "2:44:-1".
TEST(CountdownText, WholeValuesWithoutADecimalPointAndHundredthsTruncated) {
    struct Case {
        float m, s, h;
        const char* text;
    };
    // Each part is clamped on its own with nothing borrowed, so minutes of -1 beside 59 and 50
    // give "0:59:50". The hundredths lose their fraction (7.9 reads 7) while the seconds keep
    // theirs (2.5 reads 2.5), and a full 100 is written as it is.
    const Case cases[] = {
        {2, 45, 0, "2:45:0"}, {1, 5, 7.9f, "1:5:7"}, {0, 0, 0.99f, "0:0:0"}, {0, 59, 100, "0:59:100"},
        {-1, 59, 50, "0:59:50"}, {0, 0, -0.5f, "0:0:0"}, {1, 2.5f, 3, "1:2.5:3"}, {2, 44, -1.2f, "2:44:0"},
        {0, -1, 20, "0:0:20"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeHandler::format(c.m, c.s, c.h), c.text);
}

class Countdown : public ::testing::Test {
protected:
    void SetUp() override {
        // The countdown's state lives in the one GameManager that tests share, so it is reset
        // before the clock is created.
        GameManager::ResetForTests();
        text = engine.world().create("TimerText").addComponent<rw::UiText>();
        engine.world().create("Clock").addComponent<TimeHandler>();
        // A frame of no length lets the components start without taking anything off the
        // countdown.
        engine.frame(0);
    }
    void set(float m, float s) {
        gm().f_Munites = m;
        gm().f_Seconds = s;
        gm().f_Miliseconds = 0;
        gm().b_IsTimeEnable = true;
    }
    void run(double seconds, float dt = 0.02f) {
        // The small margin absorbs rounding in the summed steps: fifty steps of 0.02f come to just
        // under 1, which would otherwise let a 51st frame run.
        for (double t = 0; t + 1e-6 < seconds; t += dt) engine.frame(dt);
    }
    GameManager& gm() { return GameManager::Instance(); }

    rw::Engine engine;
    rw::UiText* text = nullptr;
};

TEST_F(Countdown, TheFirstTickTakesASecondOffAndExpiryStopsIt) {
    set(0, 50);
    // With no hundredths left, the tick borrows a second: 50:0 becomes 49:100, less 2.
    engine.frame(0.02f);
    EXPECT_EQ(text->text, "0:49:98");
    // 49.92 s have now run of the 50; the next 0.2 s cross zero.
    run(49.9);
    EXPECT_FALSE(gm().b_IsGameOver);
    run(0.2);
    EXPECT_TRUE(gm().b_IsGameOver);
    EXPECT_FALSE(gm().b_IsTimeEnable);
    EXPECT_EQ(text->text, "0:0:0");
}

TEST_F(Countdown, BorrowsAMinuteWhenTheSecondsRunOut) {
    set(1, 0);
    engine.frame(0.02f);
    EXPECT_EQ(gm().f_Munites, 0);
    EXPECT_EQ(gm().f_Seconds, 59);
    EXPECT_EQ(text->text, "0:59:98");
}

TEST_F(Countdown, StandsStillWhenStoppedExpiredOrPaused) {
    struct Case {
        const char* name;
        bool enabled, expired;
        float timeScale;
    };
    // "expired" keeps the clock enabled, so the game-over flag alone must stop it.
    for (const Case& c : {Case{"stopped", false, false, 1}, Case{"expired", true, true, 1}, Case{"paused", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        set(0, 30);
        engine.frame(0.02f);
        const std::string shown = text->text;
        const float hundredths = gm().f_Miliseconds;
        gm().b_IsTimeEnable = c.enabled;
        gm().b_IsGameOver = c.expired;
        engine.time().timeScale = c.timeScale;
        run(2);
        EXPECT_EQ(text->text, shown);
        EXPECT_EQ(gm().f_Seconds, 29);
        EXPECT_EQ(gm().f_Miliseconds, hundredths);
        // The cases share one engine and manager; set() restores neither of these, and the next
        // case's first frame has to tick.
        engine.time().timeScale = 1;
        gm().b_IsGameOver = false;
    }
}

TEST_F(Countdown, AMinuteAddedWhileRunningCarriesOn) {
    set(0, 11);
    run(1);
    gm().f_Munites += 1;
    run(1);
    EXPECT_EQ(gm().f_Munites, 1);
    EXPECT_EQ(gm().f_Seconds, 9);
    EXPECT_FALSE(gm().b_IsGameOver);
}

TEST(CountdownHud, WritesIntoASpriteLabelToo) {
    GameManager::ResetForTests();
    rw::Engine engine;
    auto* label = engine.world().create("TimerText").addComponent<rw::SpriteLabel>();
    engine.world().create("Clock").addComponent<TimeHandler>();
    GameManager::Instance().f_Seconds = 5;
    GameManager::Instance().b_IsTimeEnable = true;
    // A quarter second is 25 hundredths: 5:0 becomes 4:75.
    engine.frame(0.25f);
    EXPECT_EQ(label->text, "0:4:75");
}

}  // namespace
