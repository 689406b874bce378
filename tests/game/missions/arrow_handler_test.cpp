// The guidance arrow on the vehicle: its target by level and stage, what starting does, and a level it has no
// target for.
#include <string>

#include "game/missions/arrow_handler.hpp"
#include "mission_world.hpp"

namespace {

using missiontest::MissionWorld;

/// A vehicle with the arrow on a holder, nine target zones (level n's at n - 1, level 3's second at 8) and the
/// level groups.
struct Guided : MissionWorld {
    explicit Guided(int level) : MissionWorld(level) {
        rw::GameObject& v = make("Vehicle", {0, 0, 0});
        holder = &make("Holder", {0, 4, 0}, &v);
        arrow = &make("Arrow", {0, 0, 0}, holder);
        handler = v.addComponent<ArrowHandler>();
        for (int k = 0; k < 9; ++k) {
            // Spread round the vehicle, so each target has a bearing of its own.
            const float a = glm::radians(40.f * float(k));
            handler->Collider.push_back(make("Target" + std::to_string(k), {30 * std::sin(a), 0, 30 * std::cos(a)}).ref());
        }
        for (int k = 1; k <= 3; ++k) handler->level.push_back(make("Level" + std::to_string(k)).ref());
        handler->arrow = arrow->ref();
        handler->arrowParent = holder->ref();
        vehicle = &v;
    }
    /// How far the holder's forward axis is from the direction to target k, in degrees.
    float offTarget(int k) {
        const rw::Vec3 to = glm::normalize(world().get(handler->Collider[size_t(k)])->position() - holder->position());
        return glm::degrees(std::acos(std::clamp(glm::dot(holder->forward(), to), -1.f, 1.f)));
    }

    rw::GameObject* vehicle = nullptr;
    rw::GameObject* holder = nullptr;
    rw::GameObject* arrow = nullptr;
    ArrowHandler* handler = nullptr;
};

TEST(GuidanceArrow, PointsAtTheCurrentTargetByLevelAndStage) {
    struct Case {
        int level;
        bool reached;     // ArrowOn
        bool groupOff;    // level 3's first group switched off
        int target;       // the target faced; -1 for the arrow hidden
    };
    const Case cases[] = {
        {1, false, false, 0}, {1, true, false, -1}, {4, false, false, 3}, {4, true, true, -1},
        {3, false, false, 2}, {3, true, false, -1}, {3, true, true, 8},   {9, false, false, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.reached ? ", reached" : "") + (c.groupOff ? ", group off" : ""));
        Guided g(c.level);
        g.seconds(0.05);
        g.handler->ArrowOn = c.reached;
        if (c.groupOff) g.world().find("Level3")->setActive(false);
        // The vehicle turns; the arrow keeps pointing at the target in the world.
        g.vehicle->setEulerAngles({0, 63, 0});
        g.seconds(0.05);
        EXPECT_EQ(g.arrow->activeSelf(), c.target >= 0);
        if (c.target >= 0) {
            EXPECT_LT(g.offTarget(c.target), 0.01f);
        }
    }
}

TEST(GuidanceArrow, StartingRegistersItClearsTheFlagAndHidesTheArrow) {
    Guided g(10);  // a level it has no target for, so nothing after the start shows the arrow again
    g.handler->ArrowOn = true;
    g.handler->setEnabled(false);
    g.seconds(0.05);
    EXPECT_FALSE(ArrowHandler::instance);  // a handler never enabled never registers
    EXPECT_TRUE(g.arrow->activeSelf());
    g.handler->setEnabled(true);
    g.seconds(0.05);
    EXPECT_EQ(ArrowHandler::instance.get(), g.handler);
    EXPECT_FALSE(g.handler->ArrowOn);
    EXPECT_FALSE(g.arrow->activeSelf());
}

TEST(GuidanceArrow, ALevelPastTheListLeavesTheArrowAsItIs) {
    Guided g(10);
    g.seconds(0.05);
    g.arrow->setActive(true);
    const rw::Quat turned = g.holder->rotation();
    g.seconds(0.2);
    EXPECT_TRUE(g.arrow->activeSelf());
    EXPECT_EQ(g.holder->rotation(), turned);
}

// The drilling truck stands parked in every level and guides only in its own two: an empty entry hides its
// arrow rather than leaving it pointing anywhere, and is no content fault.
TEST(GuidanceArrow, AnEmptyEntryHidesTheArrowQuietly) {
    Guided g(2);
    g.handler->Collider[1] = {};
    g.seconds(0.05);
    g.arrow->setActive(true);  // shown by something else meanwhile
    g.seconds(0.2);
    EXPECT_FALSE(g.arrow->activeSelf());
    for (const auto& line : g.log.lines()) EXPECT_NE(line.rfind("error: ArrowHandler", 0), 0u) << line;
}

}  // namespace
