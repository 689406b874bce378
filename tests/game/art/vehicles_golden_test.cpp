// The game's four vehicles drawn at 160x90 offscreen against their reference picture, in few batches.
#include "platform/render/gl_fixture.hpp"

#include "platform/render/model.hpp"
#include "support/game_art.hpp"

namespace rw::test {
namespace {

class VehiclesGolden : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // GoogleTest's skip or fatal failure returns from the base SetUp alone, so this one has to
        // check before it touches the engine.
        if (IsSkipped() || HasFatalFailure()) return;
        useGameArt(engine);
    }
};

TEST_F(VehiclesGolden, TheFourVehicles) {
    World& w = engine.world();
    const char* models[] = {"drill_truck", "road_truck", "mixer_truck", "suv"};
    for (int i = 0; i < 4; ++i) {
        GameObject* v = spawnModel(w, models[i], nullptr);
        // Steps of 7 centre the row on x = 0: -10.5, -3.5, 3.5 and 10.5.
        v->setLocalPosition({-10.5f + 7.f * float(i), 0, 0});
        v->setLocalEulerAngles({0, -30, 0});
    }
    mesh("plane", {"grass"}, Vec3(0), Vec3(6));
    sun({50, -150, 0});
    camera({0, 9, 22}, {0, 1.5f, 0}, 50);
    expectMatchesGolden(draw(), "vehicles");
    // The batch count belongs to the draw() above, so this check has to follow it.
    EXPECT_LE(m_renderer->stats().batches, 80);
}

}  // namespace
}  // namespace rw::test
