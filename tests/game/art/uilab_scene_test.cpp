#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/content.hpp"
#include "platform/core/engine.hpp"
#include "platform/sprites/hud_marker.hpp"
#include "platform/sprites/hud_marker_manager.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_components.hpp"
#include "platform/sprites/register_sprite_components.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/ui/register_ui_components.hpp"
#include "platform/ui/ui_painter.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_slider.hpp"
#include "platform/ui/ui_toggle.hpp"
#include "support/game_art.hpp"

// The lab scene read through the content loader: it passes the scene check, and its widgets answer presses.
namespace rw {
namespace {

std::string labPath() { return findContentRoot() + "/scenes/uilab.yaml"; }

TypeRegistry toolkitTypes() {
    TypeRegistry types;
    registerUiComponents(types);
    registerSpriteComponents(types);
    registerRenderComponents(types);  // the lab's scene camera
    return types;
}

TEST(UiLab, PassesTheSceneCheck) {
    TypeRegistry types = toolkitTypes();
    gameart::registerGameArt(types);
    EXPECT_EQ(checkScenes({{0, "uilab", labPath()}}, types), std::vector<std::string>{});
}

struct Lab {
    Engine engine;
    Overlay2D overlay;
    Screen2D* screen = nullptr;
    Lab() {
        engine.types() = toolkitTypes();
        rw::test::useGameArt(engine);
        engine.provide(&overlay);
        screen = &engine.addSystem(std::make_unique<Screen2D>(engine));
        addUiToolkit(*screen);
        const auto loaded = loadSceneFile(engine.world(), engine.types(), labPath());
        if (!loaded) ADD_FAILURE() << loaded.error();
        // The markers are seen through the lab's own scene camera, as the game sees them.
        const Camera* camera = get("SceneCamera").getComponent<Camera>();
        screen->setSceneProjection({camera->projectionMatrix(1280.f / 720.f) * camera->viewMatrix(), {1280, 720}});
        frame();
    }
    void frame(ScreenInput in = {}) {
        overlay.clear();
        screen->setInput(std::move(in));
        engine.frame(1.f / 60);
    }
    void tap(Vec2 at) {
        ScreenInput in;
        in.pointers.push_back({0, at, true, true});
        frame(in);
        frame();
    }
    GameObject& get(const std::string& name) { return *engine.world().findIncludingInactive(name); }
    // HUD objects sit in a 2D world of 100 pixels per unit centred on the screen.
    void tapHud(const std::string& name) {
        const Vec3 p = get(name).position();
        tap({640 + p.x * 100, 360 - p.y * 100});
    }
    void tapUi(const std::string& name) { tap(get(name).getComponent<UiRect>()->screenRect().center()); }
    HudMarkerManager& markers() { return *get("HudSystem").getComponent<HudMarkerManager>(); }
};

TEST(UiLab, EveryWidgetIsDrawnAndAnswers) {
    Lab lab;
    // Markers: one ahead on the screen, one out to the right on the edge with its pointer.
    const auto& placed = lab.markers().placements();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(placed[0].onScreen);
    EXPECT_FALSE(placed[1].onScreen);
    EXPECT_EQ(placed[1].pointer, 0);
    size_t receivers = 0;
    for (const auto& t : lab.screen->pointers().targets()) receivers += t.receiver != 0;
    EXPECT_GE(receivers, 12u + 6u);  // twelve HUD buttons and the stick; six UI widgets

    // The drill button hides its own sprite and still works; the pause button shows it again.
    Sprite& drill = *lab.get("dri").getComponent<Sprite>();
    lab.tapHud("dri");
    EXPECT_FALSE(drill.visible);
    lab.tapHud("PauseBtn");
    EXPECT_TRUE(drill.visible);

    // The cutter disables the tipper's button: its handler stops until "down" enables it again.
    lab.tapHud("cut1");
    lab.tapHud("dumb");
    EXPECT_FALSE(lab.markers().marker(1)->hide);
    lab.tapHud("down");
    lab.tapHud("dumb");
    EXPECT_TRUE(lab.markers().marker(1)->hide);
    lab.tapHud("left");
    EXPECT_FALSE(lab.markers().marker(1)->hide);

    // UI widgets on the panel.
    lab.tapUi("HidePin");
    EXPECT_TRUE(lab.markers().marker(0)->hide);
    lab.tapUi("ShowPin");
    EXPECT_FALSE(lab.markers().marker(0)->hide);
    lab.tapUi("MusicToggle");
    EXPECT_FALSE(lab.get("MusicToggle").getComponent<UiToggle>()->isOn);
    EXPECT_EQ(lab.get("MusicToggle").getComponent<UiImage>()->sprite, "ui/toggle_off");
    EXPECT_FALSE(lab.get("VibrationCheck").activeSelf());
    lab.tapUi("VibrationToggle");
    EXPECT_TRUE(lab.get("VibrationCheck").activeSelf());
    const Rect2D track = lab.get("SoundsSlider").getComponent<UiRect>()->screenRect();
    lab.tap({track.min.x + track.size().x * 0.25f, track.center().y});
    EXPECT_NEAR(lab.get("SoundsSlider").getComponent<UiSlider>()->value, 0.25f, 0.01f);
}

TEST(UiLab, BadSpritesHandlersAndRangesAreNamedByFileAndLine) {
    const std::string path = testing::TempDir() + "uilab_bad.yaml";
    std::ofstream(path) << R"(objects:
  - name: Target
  - name: Canvas
    components: [{type: UiCanvas}]
    children:
      - name: Volume
        components:
          - {type: UiRect}
          - {type: UiSlider, minValue: 5, maxValue: 1}
      - name: Play
        components:
          - {type: UiRect}
          - {type: UiButton, onClick: PlayBtn, onClickTarget: Target}
  - name: BgMission
    components:
      - {type: Sprite, collection: mission, sprite: "9"}
)";
    EXPECT_EQ(checkScenes({{0, "bad", path}}, toolkitTypes()),
              (std::vector<std::string>{
                  path + ":9: UiSlider on 'Volume': minValue (5) is above maxValue (1)",
                  path + ":13: UiButton on 'Play': onClick: no component on 'Target' has a method 'PlayBtn'",
                  path + ":16: Sprite on 'BgMission': unknown sprite '9' in collection 'mission'",
              }));
}

}  // namespace
}  // namespace rw
