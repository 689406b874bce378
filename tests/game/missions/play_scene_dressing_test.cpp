// The play scene's ambient dressing as it ships: the landmark labels pop up and go, and the drilling site's
// beacon and cable drum turn.
#include <string>

#include "level1_fixture.hpp"

namespace {

using missiontest::Level1;

float labelScale(Level1& l, int n) { return l.s.object("tag" + std::to_string(n)).localScale().x; }

TEST(PlaySceneDressing, LandmarkLabelsPopUpAndGo) {
    Level1 l;
    l.seconds(2.5);
    for (int n = 1; n <= 7; ++n) EXPECT_FLOAT_EQ(labelScale(l, n), 1) << "tag" << n;
    l.seconds(12);
    for (int n = 1; n <= 7; ++n) EXPECT_FLOAT_EQ(labelScale(l, n), 0) << "tag" << n;
    EXPECT_FALSE(GameManager::Instance().firsttimetag);
}

TEST(PlaySceneDressing, BeaconAndCableDrumTurn) {
    Level1 l;
    const rw::Quat beacon = l.s.object("Beacon").localRotation(), drum = l.s.object("CableDrum").localRotation();
    l.seconds(0.25);
    // 45 degrees each, about the beacon's vertical and the drum's axle.
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(beacon) * l.s.object("Beacon").localRotation())), 45, 1);
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(drum) * l.s.object("CableDrum").localRotation())), 45, 1);
}

}  // namespace
