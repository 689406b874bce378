/*
 * Checks the easing curves at their ends, at points worked out by hand and along a fine sweep, and
 * converts their names back and forth. The tests that walk kAll take their rules from the text of
 * easeName: InOut curves must pass the middle, Back and Elastic may leave the range, and Bounce
 * may fall back. A new curve is covered by them only once it is listed in kAll, and its name
 * decides what is asked of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween/ease.hpp"

using namespace rw;

namespace {

constexpr Ease kAll[] = {
    Ease::Linear,
    Ease::InSine, Ease::OutSine, Ease::InOutSine,
    Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
    Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
    Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
    Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
    Ease::InCirc, Ease::OutCirc, Ease::InOutCirc,
    Ease::InBack, Ease::OutBack, Ease::InOutBack,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
    Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroAndLandsExactlyOnOneAndInOutPassesTheMiddle) {
    for (Ease e : kAll) {
        SCOPED_TRACE(easeName(e));
        // The ends are compared exactly because a closed form may miss them: 2^(10(t - 1)) is
        // about 0.001 at t = 0, not 0.
        EXPECT_EQ(applyEase(e, 0), 0.f);
        EXPECT_EQ(applyEase(e, 1), 1.f);
        EXPECT_EQ(applyEase(e, -0.5f), 0.f) << "clamped below";
        EXPECT_EQ(applyEase(e, 7), 1.f) << "clamped above";
        // Comparisons with NaN are false, so it can slip through a simple clamp. It has to count
        // as the start.
        EXPECT_EQ(applyEase(e, NAN), 0.f);
        if (std::string(easeName(e)).find("InOut") != std::string::npos) {
            EXPECT_NEAR(applyEase(e, 0.5f), 0.5f, 1e-6f);
        }
    }
}

TEST(Ease, KnownValues) {
    // Closed forms worked out by hand for the standard curves.
    const float s = std::sqrt(0.5f);
    // For example OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InBounce at 0.5 mirrors
    // OutBounce: 1 - 0.765625 = 0.234375.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - s},          {Ease::OutSine, 0.5f, s},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)}, {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.25f, 0.47265625f}, {Ease::OutBounce, 0.9f, 0.988125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << easeName(c.ease) << " at " << c.t);
        EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, CurvesWithoutOvershootNeverLeaveTheRangeAndOnlyClimb) {
    for (Ease e : kAll) {
        const std::string name = easeName(e);
        // These two families overshoot by design: InBack is about -0.088 at 0.5.
        if (name.find("Back") != std::string::npos || name.find("Elastic") != std::string::npos) continue;
        SCOPED_TRACE(name);
        float last = 0;
        // Starts at 1 because last already holds the value at 0.
        for (int i = 1; i <= 1000; ++i) {
            const float v = applyEase(e, i / 1000.f);
            EXPECT_GE(v, 0.f);
            EXPECT_LE(v, 1.f);
            // Bounce curves drop between their hops, so only the range applies to them. For the
            // rest 1e-6 forgives float rounding.
            if (name.find("Bounce") == std::string::npos) {
                EXPECT_GE(v, last - 1e-6f);
            }
            last = v;
        }
    }
}

TEST(Ease, NamesRoundTripInAnyLetterCase) {
    for (Ease e : kAll) EXPECT_EQ(easeFromName(easeName(e)), e) << easeName(e);
    EXPECT_EQ(easeFromName("EASEOUTQUAD"), Ease::OutQuad);
    EXPECT_EQ(easeFromName("easeoutelastic"), Ease::OutElastic);
    EXPECT_EQ(easeFromName("Linear"), Ease::Linear);
    // A misspelt name gives no value here. Falling back to linear is left to the caller, as
    // TweenRequest does.
    EXPECT_EQ(easeFromName("easeOutQaud"), std::nullopt);
    EXPECT_EQ(easeFromName(""), std::nullopt);
}

}  // namespace
