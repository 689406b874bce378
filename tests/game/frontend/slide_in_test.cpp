// The slide-in panel: where it jumps when enabled, how each frame closes the gap, closing, and the scene
// check that refuses a panel that would never arrive.
#include "frontend_fixture.hpp"
#include "game/frontend/ui_slide_in.hpp"

namespace fronttest {
namespace {

// The canvas is laid out for 1280 x 720; any screen shows it as 1280 x 720 canvas units.
std::string panelScene(const char* slideType, float smooth) {
    // The panel rests at (100, 50) and starts inactive, so each test decides when it is enabled.
    // The slide type is pasted in as text, and the share is written with six decimals, 0.2 as
    // 0.200000.
    return std::string(R"(objects:
  - name: Canvas
    components: [{type: UiCanvas, referenceResolution: [1280, 720], matchWidthOrHeight: 0.5}]
    children:
      - name: Panel
        active: false
        position: [100, 50, 0]
        components:
          - {type: UiRect, sizeDelta: [400, 300]}
          - {type: UiImage, color: [1, 1, 1, 1]}
          - {type: UI_SlideIn, slideType: )") +
           slideType + ", smooth: " + std::to_string(smooth) + "}\n";
}

rw::Vec2 at(Game& g) { return g.object("Panel").getComponent<rw::UiRect>()->anchoredPosition(); }

// At smooth 1 the panel arrives in one frame, and at 0 it never leaves the place it jumped to.
// FromRight at 0.5 jumps to x 1380, 1280 away from its rest, and stands at 740 after one frame
// with 640 still to go.
TEST(SlideIn, EnablingJumpsOneScreenOffThenEachFrameTakesTheSameShareOfTheGap) {
    struct Case {
        const char* type;
        float smooth;
        rw::Vec2 jumpedTo;    // right after the panel is switched on
        rw::Vec2 afterFrame;  // after one frame
    };
    // smooth 0.5 is the midpoint of the smooth step: half the gap each frame.
    const std::vector<Case> cases = {
        {"FromBottom", 1, {100, 50 - 720}, {100, 50}},          {"FromTop", 1, {100, 50 + 720}, {100, 50}},
        {"FromLeft", 1, {100 - 1280, 50}, {100, 50}},           {"FromRight", 1, {100 + 1280, 50}, {100, 50}},
        {"FromBottom", 0.5f, {100, 50 - 720}, {100, 50 - 360}}, {"FromRight", 0.5f, {100 + 1280, 50}, {100 + 640, 50}},
        {"FromTop", 0, {100, 50 + 720}, {100, 50 + 720}},       {"FromLeft", 0, {100 - 1280, 50}, {100 - 1280, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " smooth " + std::to_string(c.smooth));
        Game g;
        g.openText(panelScene(c.type, c.smooth));
        g.object("Panel").setActive(true);
        // No frame has run yet, so the jump has to happen while the panel is being enabled;
        // otherwise it would be seen at its resting place first.
        EXPECT_NEAR(at(g).x, c.jumpedTo.x, 1e-3f);
        EXPECT_NEAR(at(g).y, c.jumpedTo.y, 1e-3f);
        g.frame();
        EXPECT_NEAR(at(g).x, c.afterFrame.x, 1e-3f);
        EXPECT_NEAR(at(g).y, c.afterFrame.y, 1e-3f);
    }
}

TEST(SlideIn, SmallShareEasesOutAndArrives) {
    Game g;
    g.openText(panelScene("FromBottom", 0.2f));
    g.object("Panel").setActive(true);
    // The gap is measured from the resting y of 50. The panel starts at -670, so the gap is 720,
    // then 645.12 after one frame and about 578.03 after two.
    float gap = 720, last = gap;
    for (int i = 0; i < 5; ++i) {
        g.frame();
        gap = 50 - at(g).y;
        // The smooth step at 0.2 is 0.104: every frame leaves 89.6 % of the gap.
        EXPECT_NEAR(gap, last * 0.896f, 0.01f);
        // Each frame is compared with the gap measured before it, so small rounding errors do not
        // add up over the loop.
        last = gap;
    }
    // After 125 frames in all, 720 times 0.896 to the power of 125 is below 0.001, well inside the
    // tolerance.
    g.frames(120);
    EXPECT_NEAR(at(g).y, 50, 0.01f);
}

TEST(SlideIn, EnablingAgainAfterArrivingJumpsAwayAgain) {
    Game g;
    g.openText(panelScene("FromLeft", 1));
    g.object("Panel").setActive(true);
    g.frame();
    ASSERT_NEAR(at(g).x, 100, 1e-3f);
    // No frame runs between off and on, so the enabling alone has to cause the jump to x -1180,
    // and the resting place must survive it.
    g.object("Panel").setActive(false);
    g.object("Panel").setActive(true);
    EXPECT_NEAR(at(g).x, 100 - 1280, 1e-3f);
    g.frame();
    EXPECT_NEAR(at(g).x, 100, 1e-3f);
}

TEST(SlideIn, ClosingSendsVerticalPanelsUpAndLeavesHorizontalOnesWhereTheyAre) {
    struct Case {
        const char* type;
        rw::Vec2 afterClose;
    };
    // Vertical panels end at y 900, which is 1.25 times the canvas height, whichever side they
    // came from.
    const std::vector<Case> cases = {
        {"FromBottom", {100, 1.25f * 720}},
        {"FromTop", {100, 1.25f * 720}},
        {"FromLeft", {100, 50}},
        {"FromRight", {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Game g;
        g.openText(panelScene(c.type, 1));
        g.object("Panel").setActive(true);
        // At smooth 1 this frame brings the panel to rest before it is told to close, and the
        // frame after the call covers the whole way out.
        g.frame();
        g.send("Panel", "CloseWindow");
        g.frame();
        EXPECT_NEAR(at(g).x, c.afterClose.x, 1e-3f);
        EXPECT_NEAR(at(g).y, c.afterClose.y, 1e-3f);
        EXPECT_TRUE(g.active("Panel")) << "closing moves the panel; it does not switch it off";
    }
}

TEST(SlideIn, TheSceneCheckRefusesAPanelThatWouldNeverArrive) {
    struct Case {
        float smooth;
        bool refused;
    };
    // Zero lies on the refused side of the limit. A small share such as 0.05 still passes, since
    // it closes about 0.7 % of the gap each frame.
    for (const Case c : std::vector<Case>{{0, true}, {-0.5f, true}, {0.05f, false}, {1, false}}) {
        SCOPED_TRACE(c.smooth);
        rw::test::TempDir temp;
        // The check reads scenes from disk, so every case writes its own file in a temporary
        // directory.
        const std::string path = temp.write("panel.yaml", panelScene("FromTop", c.smooth));
        rw::Engine scratch;
        registerAllTypes(scratch);
        const auto lines = rw::checkScenes({{0, "Panel", path}}, scratch.types());
        bool refused = false;
        for (const std::string& line : lines)
            refused = refused || line.find("smooth must be above 0") != std::string::npos;
        EXPECT_EQ(refused, c.refused);
        if (c.refused) {
            // A single line shows that smooth is the only complaint; the assertion also guards the
            // indexing below.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find("panel.yaml:"), std::string::npos) << lines[0];
        } else {
            // The message is evaluated only when the expectation fails, so an empty list is never
            // indexed.
            EXPECT_TRUE(lines.empty()) << lines[0];
        }
    }
}

}  // namespace
}  // namespace fronttest
