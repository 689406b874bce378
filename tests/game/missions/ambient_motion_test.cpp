// The hint arrows' bobbing (what moves, along which axis, how far, and that repeating the request every frame
// keeps one tween) and the spinning parts' turn per second of game time, standing still at time scale 0.
#include <string>

#include "game/missions/hint_arrows.hpp"
#include "game/missions/spinners.hpp"
#include "mission_world.hpp"

namespace {

using missiontest::MissionWorld;

/// How far the object's local axis has turned from where it started, in degrees (0..180).
float turnedBy(const rw::GameObject& o, rw::Quat start, rw::Vec3 localAxisSeen) {
    const rw::Vec3 now = o.localRotation() * localAxisSeen, then = start * localAxisSeen;
    return glm::degrees(std::acos(std::clamp(glm::dot(now, then), -1.f, 1.f)));
}

/// The log lines that contain `text`.
int linesWith(const rw::test::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const std::string& line : log.lines()) n += line.find(text) != std::string::npos;
    return n;
}

TEST(HintArrows, BobOneLocalAxisToAndFroASecondEachWay) {
    constexpr float kStep = 0.05f;
    struct Case {
        const char* component;
        bool movesArrow4;  // else its own object
        int axis;          // 0 x, 1 y
        float target;
        float askedAt;     // game time of the request: the first frame's update, or before it (first frame)
    };
    const Case cases[] = {
        {"pointArrow", true, 1, pointArrow::kY, kStep},
        {"arrowPointLeft", false, 0, arrowPointLeft::kX, 0},
        {"arrowPointRight", false, 0, arrowPointRight::kX, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        MissionWorld w(1);
        // Parents turned and shifted, so a world-space move would show as the wrong local values.
        rw::GameObject& holder = w.make("Holder", {10, 5, -3});
        holder.setEulerAngles({0, 90, 0});
        const rw::Vec3 start{1, 2, 3};
        rw::GameObject& arrow4 = w.make("Arrow4", start, &holder);
        rw::GameObject& self = w.make("Hint", start, &holder);
        self.addComponent(*w.engine.types().find(c.component));
        rw::GameObject& moved = c.movesArrow4 ? arrow4 : self;
        rw::GameObject& still = c.movesArrow4 ? self : arrow4;

        double now = 0;
        auto valueAt = [&](double sinceRequest) {
            w.seconds(c.askedAt + sinceRequest - now, kStep);
            now = c.askedAt + sinceRequest;
            return moved.localPosition();
        };
        // Linear: a quarter of the way after a quarter second; there at 1 s; back at the start at 2 s.
        const float span = c.target - start[c.axis];
        rw::Vec3 p = valueAt(0.25);
        EXPECT_NEAR(p[c.axis], start[c.axis] + 0.25f * span, 1e-3f);
        p = valueAt(1);
        EXPECT_NEAR(p[c.axis], c.target, 1e-3f);
        p = valueAt(1.5);
        EXPECT_NEAR(p[c.axis], start[c.axis] + 0.5f * span, 1e-3f);
        p = valueAt(2);
        EXPECT_NEAR(p[c.axis], start[c.axis], 1e-3f);
        for (int other = 0; other < 3; ++other)
            if (other != c.axis) {
                EXPECT_FLOAT_EQ(p[other], start[other]);
            }
        EXPECT_EQ(still.localPosition(), start);
        rw::TweenRunner& tweens = *w.engine.system<rw::TweenRunner>();
        EXPECT_EQ(tweens.count(moved), 1u);  // pointArrow asked every frame: still the one tween
        EXPECT_EQ(tweens.count(), 1u);
    }
}

TEST(HintArrows, PointArrowWithoutArrow4SaysSoOnceAndMovesNothing) {
    MissionWorld w(1);
    w.make("Hint").addComponent<pointArrow>();
    w.seconds(0.5);
    EXPECT_EQ(w.engine.system<rw::TweenRunner>()->count(), 0u);
    EXPECT_EQ(linesWith(w.log, "no active object 'Arrow4'"), 1);
}

TEST(Spinners, TurnByGameTimeAndStandStillAtTimeScaleZero) {
    struct Case {
        const char* component;
        rw::Vec3 seen;      // a local axis that the turn moves
        float degrees;      // how far it has turned after 0.75 s of game time
        float resumed;      // and after 0.1 s more
    };
    const Case cases[] = {
        {"TyreRotation", {0, 0, 1}, 135, 153},
        {"StopRotation", {0, 0, 1}, 135, 153},
        {"LoopRotate", {1, 0, 0}, 33.75f, 38.25f},
        {"Rotation", {1, 0, 0}, 10, 12},  // nudged to 5, then down at 20 a second
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        MissionWorld w(1);
        rw::GameObject& part = w.make("Part");
        const rw::Quat start = part.localRotation();
        part.addComponent(*w.engine.types().find(c.component));
        const float dt = 0.025f;
        w.seconds(0.75, dt);
        EXPECT_NEAR(turnedBy(part, start, c.seen), c.degrees, 0.1f);

        // Paused: a second passes and nothing turns; play resumes where it stopped.
        const rw::Quat paused = part.localRotation();
        w.engine.time().timeScale = 0;
        w.seconds(1, dt);
        EXPECT_EQ(part.localRotation(), paused);
        w.engine.time().timeScale = 1;
        w.seconds(0.1, dt);
        EXPECT_NEAR(turnedBy(part, start, c.seen), c.resumed, 0.1f);
    }
}

TEST(Spinners, SteadySpinsTurnAboutTheirOwnAxis) {
    // 180 degrees a second about the own x (TyreRotation) or y (StopRotation), on a part that is tilted, so a
    // turn about a world or parent axis would show.
    struct Case {
        const char* component;
        rw::Vec3 axis;
    };
    for (const Case& c : {Case{"TyreRotation", {1, 0, 0}}, Case{"StopRotation", {0, 1, 0}}}) {
        SCOPED_TRACE(c.component);
        MissionWorld w(1);
        rw::GameObject& base = w.make("Base");
        base.setEulerAngles({0, 0, 30});
        rw::GameObject& part = w.make("Part", {0, 0, 0}, &base);
        part.setLocalEulerAngles({20, 40, 0});
        const rw::Quat start = part.localRotation();
        part.addComponent(*w.engine.types().find(c.component));
        w.seconds(0.25, 0.05f);  // 45 degrees
        const rw::Quat expected = start * glm::angleAxis(glm::radians(45.f), c.axis);
        EXPECT_GT(std::abs(glm::dot(part.localRotation(), expected)), 0.99999f);
    }
}

TEST(Spinners, LoopRotateStartsOverAndRotationEndsOnItsTarget) {
    MissionWorld w(1);
    rw::GameObject& loop = w.make("Loop");
    loop.addComponent<LoopRotate>();
    rw::GameObject& once = w.make("Once");
    once.addComponent<Rotation>();
    // 1080 degrees at 45 a second is a 24 s loop; 15005 at 20 a second ends after 750.25 s.
    w.seconds(30, 0.25f);
    rw::TweenRunner& tweens = *w.engine.system<rw::TweenRunner>();
    EXPECT_EQ(tweens.count(loop), 1u);
    EXPECT_NEAR(turnedBy(loop, rw::Quat(1, 0, 0, 0), {1, 0, 0}), 90, 0.5f);  // 6 s (270 degrees) into its second loop
    w.seconds(750 - 30, 0.25f);
    EXPECT_EQ(tweens.count(once), 1u);
    w.seconds(0.5, 0.25f);
    EXPECT_EQ(tweens.count(once), 0u);
    EXPECT_NEAR(turnedBy(once, rw::Quat(1, 0, 0, 0), {1, 0, 0}), 120, 0.5f);  // -15000 is 240 short of 41 turns
}

}  // namespace
