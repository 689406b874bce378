/*
 * Checks how markers follow scene objects on the 2D screen: where the icon lands, which way the
 * edge pointer turns, and what hides a marker. Each scene registers its targets with one manager
 * and sets the 3D projection; the tests then run frames and read the manager's placements and the
 * quads on the marker layer. Placements are refreshed by a frame, so a change shows only after the
 * next one.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/sprites/hud_marker.hpp"
#include "platform/sprites/hud_marker_manager.hpp"
#include "screen_fixture.hpp"

namespace rw::test {
namespace {

// A camera at the origin looking down -z on a 1280 x 720 viewport; edge margin 40 pixels.
ScreenProjection camera() {
    const Mat4 proj = glm::perspective(glm::radians(60.f), 1280.f / 720.f, 0.1f, 500.f);
    const Mat4 view = glm::lookAt(Vec3(0), Vec3(0, 0, -1), Vec3(0, 1, 0));
    return {proj * view, {1280, 720}};
}

struct MarkerScene : ScreenFixture {
    HudMarkerManager* manager = nullptr;
    std::vector<GameObject*> targets;

    // Target i is also entry i of the manager's list, so a placement's index can be compared with
    // a target's number. The projection set here stays in force over later frames until a test
    // replaces it.
    explicit MarkerScene(std::vector<Vec3> at) {
        manager = object("HudSystem").addComponent<HudMarkerManager>();
        for (size_t i = 0; i < at.size(); ++i) {
            GameObject& t = object("Zone" + std::to_string(i), nullptr, at[i]);
            t.addComponent<HudMarker>();
            manager->markers.push_back(t.ref());
            targets.push_back(&t);
        }
        screen->setSceneProjection(camera());
    }
};

TEST(HudMarkers, FollowTheirObjectOnScreenAndPointFromTheEdgeOffScreen) {
    struct Case {
        const char* name;
        Vec3 world;
        bool onScreen;
        Vec2 at;     // icon centre on screen, pointer centre off screen; NaN = only checked loosely below
        int pointer;
    };
    // NaN marks a case without an exact position; it has to be found with isnan, since NaN is
    // unequal even to itself.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Pointers count clockwise on screen in steps of 22.5 degrees: 0 right, 4 down, 8 left, 12 up.
    // The margin puts the right edge at x = 1280 - 40 = 1240 and the lower one at y = 720 - 40 =
    // 680. A target straight behind has no sideways direction and goes to the bottom.
    const std::vector<Case> cases = {
        {"straight ahead", {0, 0, -10}, true, {640, 360}, -1},
        {"far to the right", {100, 0, -10}, false, {1240, 360}, 0},
        {"far to the left", {-100, 0, -10}, false, {40, 360}, 8},
        {"far above", {0, 100, -10}, false, {640, 40}, 12},
        {"right behind the camera", {0, 0, 10}, false, {640, 680}, 4},
        {"behind and to the right", {6, 0, 10}, false, {1240, 360}, 0},
        {"ahead, up and right, on screen", {3, 2, -10}, true, {nan, nan}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MarkerScene s({c.world});
        s.frame();
        const auto& placed = s.manager->placements();
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0].onScreen, c.onScreen);
        EXPECT_EQ(placed[0].pointer, c.pointer);
        if (std::isnan(c.at.x)) {
            EXPECT_GT(placed[0].icon.x, 640);
            EXPECT_LT(placed[0].icon.y, 360);
        } else if (c.onScreen) {
            EXPECT_NEAR(placed[0].icon.x, c.at.x, 0.5f);
            EXPECT_NEAR(placed[0].icon.y, c.at.y, 0.5f);
        } else {
            // On the edge, the margin kept; the icon a little further in along the same line.
            EXPECT_NEAR(placed[0].pointerAt.x, c.at.x, 0.5f);
            EXPECT_NEAR(placed[0].pointerAt.y, c.at.y, 0.5f);
            // The length must be 35.2 pixels, and the negative dot product shows that the step
            // from pointer to icon leads back towards the screen centre.
            const Vec2 inwards = placed[0].icon - placed[0].pointerAt;
            EXPECT_NEAR(glm::length(inwards), 44 * 0.8f, 0.5f);
            EXPECT_LT(glm::dot(inwards, placed[0].pointerAt - Vec2(640, 360)), 0);
        }
        // Drawn: the icon, and the pointer only when the object is out of view.
        EXPECT_EQ(s.quads(screen_layers::markers).size(), c.onScreen ? 1u : 2u);
    }
}

TEST(HudMarkers, HideFlagsAndTheManagerSwitch) {
    MarkerScene s({{0, 0, -10}, {100, 0, -10}, {-2, 0, -10}});
    // Runs a frame first so that the latest change counts, then returns the list positions of the
    // placed markers; hiding one does not renumber the others.
    auto shown = [&] {
        s.frame();
        std::vector<int> out;
        for (const auto& p : s.manager->placements()) out.push_back(p.index);
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(s.manager->setHidden(1, true));
    EXPECT_EQ(shown(), (std::vector<int>{0, 2}));
    s.manager->marker(0)->hide = true;
    EXPECT_EQ(shown(), (std::vector<int>{2}));
    EXPECT_TRUE(s.manager->setHidden(1, false));
    EXPECT_EQ(shown(), (std::vector<int>{1, 2}));
    s.targets[2]->setActive(false);
    EXPECT_EQ(shown(), (std::vector<int>{1}));

    s.manager->setEnabled(false);
    s.frame();
    EXPECT_TRUE(s.manager->placements().empty());
    EXPECT_TRUE(s.quads(screen_layers::markers).empty());
    // Hide flags and inactive objects outlast the switch, so only marker 1 comes back.
    s.manager->setEnabled(true);
    EXPECT_EQ(shown(), (std::vector<int>{1}));

    // No 3D camera this frame: nothing to follow, nothing drawn.
    s.screen->setSceneProjection({});
    EXPECT_TRUE(shown().empty());
}

TEST(HudMarkers, BadIndicesAndBrokenListsAreReportedNotFatal) {
    MarkerScene s({{0, 0, -10}});
    EXPECT_EQ(s.manager->marker(5), nullptr);
    EXPECT_EQ(s.manager->marker(-1), nullptr);
    EXPECT_FALSE(s.manager->setHidden(5, true));

    GameObject& plain = s.object("NoMarker");
    s.manager->markers.push_back(plain.ref());
    s.manager->markers.push_back({});
    ContractReport r;
    s.manager->type().contract.custom(*s.manager, r);
    EXPECT_EQ(r.breaches(), (std::vector<std::string>{"markers[1]: 'NoMarker' has no HudMarker", "markers[2] is not set"}));
    s.frame();  // still draws the good one
    EXPECT_EQ(s.manager->placements().size(), 1u);

    auto* m = s.targets[0]->getComponent<HudMarker>();
    // An icon is written as collection/sprite, so this asks for 'nope' in the existing 'markers'
    // collection.
    m->icon = "markers/nope";
    ContractReport icon;
    m->type().contract.custom(*m, icon);
    EXPECT_EQ(icon.breaches(), std::vector<std::string>{"icon: unknown sprite 'nope' in collection 'markers'"});
}

}  // namespace
}  // namespace rw::test
