/*
 * Checks the gearbox alone, without a vehicle: automatic gear choice from speed and pedals, manual
 * steps with the pause they start, and the pull in each gear. A box is configured with the top
 * speeds of its forward gears, the shift time and the mode, then driven through update, which also
 * runs down the pause.
 */
#include <gtest/gtest.h>

#include "platform/vehicle/gearbox.hpp"

using namespace rw;

namespace {

// One update of the box and the gear it must be in afterwards; the speed is negative when rolling
// backwards.
struct Moment {
    float kmh, throttle, brake;
    int expectedGear;
};

// Each case drives the automatic box through a sequence of moments, a second apart (longer than a shift).
TEST(Gearbox, AutomaticPicksGearsFromSpeedAndPedals) {
    struct Case {
        const char* name;
        std::vector<Moment> moments;
    };
    // Shifting down waits for a lower speed than shifting up. With 25 as first gear's top, 24
    // shifts up, but second is kept at 20 and 18 and given up at 17; at 20 either gear is kept,
    // which prevents hunting.
    const std::vector<Case> cases = {
        {"up through the gears and back down",
         {{0, 1, 0, 1}, {20, 1, 0, 1}, {24, 1, 0, 2}, {44, 1, 0, 3}, {61, 1, 0, 4}, {84, 1, 0, 4},
          {50, 0, 0, 4}, {40, 0, 0, 3}, {30, 0, 0, 2}, {10, 0, 0, 1}}},
        {"no hunting between two gears", {{24, 1, 0, 2}, {20, 1, 0, 2}, {18, 1, 0, 2}, {17, 0, 0, 1}, {20, 1, 0, 1}}},
        {"brake at a standstill selects reverse, throttle brings first back",
         {{30, 0, 1, 2}, {5, 0, 1, 1}, {1, 0, 1, -1}, {-8, 0, 1, -1}, {-5, 1, 0, -1}, {0.5f, 1, 0, 1}}},
        {"braking while moving never selects reverse", {{10, 0, 1, 1}, {3, 0, 1, 1}}},
        {"the brake with the throttle held does not reverse", {{0, 1, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The gear depends on what came before, so each case starts with a new box in first.
        Gearbox box;
        box.configure({25, 45, 65, 85}, 15, 0.25f, true);
        int i = 0;
        for (const Moment& m : c.moments) {
            box.update(1, m.kmh, m.throttle, m.brake);
            EXPECT_EQ(box.gear(), m.expectedGear) << "moment " << i++ << " at " << m.kmh << " km/h";
        }
    }
}

TEST(Gearbox, ManualStepsAndTheShiftPause) {
    Gearbox box;
    box.configure({30, 60}, 10, 0.5f, false);
    EXPECT_EQ(box.gear(), 1);
    box.shiftDown();
    EXPECT_EQ(box.gear(), Gearbox::kNeutral);
    EXPECT_TRUE(box.shifting());
    EXPECT_EQ(box.pull(0), 0.f) << "no pull mid-shift";
    // 0.6 s outlasts the 0.5 s pause, so the missing pull below is due to neutral alone.
    box.update(0.6f, 0, 1, 0);
    EXPECT_FALSE(box.shifting());
    EXPECT_EQ(box.pull(0), 0.f) << "no pull in neutral";
    box.shiftDown();
    box.shiftDown();  // already in reverse: stays
    EXPECT_EQ(box.gear(), Gearbox::kReverse);
    // 50 km/h and the brake would move an automatic box out of this gear.
    box.update(0.6f, 50, 0, 1);
    EXPECT_EQ(box.gear(), Gearbox::kReverse) << "a manual box never chooses";
    EXPECT_LT(box.pull(0), 0.f);
    // From reverse, three steps reach second and the other two do nothing. No update runs in
    // between, so a step counts even during the pause.
    for (int i = 0; i < 5; ++i) box.shiftUp();
    EXPECT_EQ(box.gear(), 2) << "stops at the top gear";
}

TEST(Gearbox, PullFallsWithGearAndFadesAtTheTop) {
    Gearbox box;
    box.configure({25, 100}, 15, 0, false);
    EXPECT_FLOAT_EQ(box.pull(0), 1);
    EXPECT_FLOAT_EQ(box.pull(20), 1) << "full pull below 85% of the top";
    // 85% of 25 is 21.25, and 23.125 lies midway between that and 25.
    EXPECT_NEAR(box.pull(23.125f), 0.5f, 1e-4f) << "half way between 85% and the top";
    EXPECT_FLOAT_EQ(box.pull(25), 0);
    EXPECT_FLOAT_EQ(box.pull(40), 0) << "no pull past the top";
    box.shiftUp();
    // An update ends the shift, since there is no pull while one is under way.
    box.update(1, 0, 0, 0);
    EXPECT_NEAR(box.pull(50), 0.5f, 1e-4f) << "top gear pulls less: sqrt(25/100)";
    EXPECT_EQ(box.topSpeed(2), 100);
    // A gear the box does not have yields 0.
    EXPECT_EQ(box.topSpeed(3), 0);
}

}  // namespace
