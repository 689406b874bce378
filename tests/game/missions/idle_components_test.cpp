// The components without effect on play: the camera-change count's cycle on the C key and the test animator's
// switch at the first frame.
#include "game/missions/idle_components.hpp"
#include "mission_world.hpp"
#include "platform/input/input_state.hpp"

namespace {

using missiontest::MissionWorld;

TEST(IdleComponents, CKeyPressesCycleTheCameraCountAndHoldingCountsOnce) {
    MissionWorld w(1);
    rw::InputState input;
    w.engine.provide(&input);
    CamManager& cams = *w.make("Cams").addComponent<CamManager>();
    EXPECT_FLOAT_EQ(cams.dist, 10);
    auto frame = [&](bool cDown) {
        input.beginFrame();
        input.setKey("C", cDown);
        w.engine.frame(1.f / 60);
    };
    const int expected[] = {1, 2, 0, 1};
    for (int count : expected) {
        frame(true);
        frame(true);  // still held: not a new press
        frame(false);
        EXPECT_EQ(cams.cameraChangeCount, count);
    }
    frame(false);
    EXPECT_EQ(cams.cameraChangeCount, 1);
    w.engine.provide<rw::InputState>(nullptr);
}

TEST(IdleComponents, TestscriptClearsRuningAtItsFirstFrame) {
    MissionWorld w(1);
    rw::GameObject& o = w.make("Tester");
    rw::Animator& animator = *o.addComponent<rw::Animator>();
    animator.bools = {"Runing"};
    Testscript& t = *o.addComponent<Testscript>();
    w.engine.frame(1.f / 60);
    EXPECT_EQ(t.anim.get(), &animator);
    EXPECT_FALSE(animator.getBool("Runing"));
    w.make("Bare").addComponent<Testscript>();  // no animator: nothing to switch, nothing breaks
    w.engine.frame(1.f / 60);
}

}  // namespace
