// The 2D toolkits drawn by the renderer at 160x90 offscreen, against reference pictures: a settings panel and the
// HUD markers. Each also checks an effect in the pixels themselves.
#include "screen_golden_fixture.hpp"

#include "platform/render/camera.hpp"
#include "platform/sprites/hud_marker.hpp"
#include "platform/sprites/hud_marker_manager.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/sprites/sprite_collection.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_slider.hpp"
#include "platform/ui/ui_toggle.hpp"

namespace rw::test {
namespace {

TEST_F(ScreenGolden, SettingsPanel) {
    load("panel");
    const auto px = picture();
    expectMatchesGolden(px, "ui_panel");

    // The locked button is tinted grey and half transparent: darker than the same button made interactable.
    auto* locked = get("Locked").getComponent<UiButton>();
    locked->interactable = true;
    const auto unlocked = picture();
    EXPECT_LT(mean(px, uiRect("Locked")), mean(unlocked, uiRect("Locked")) - 10) << "a disabled button is dimmed";
    locked->interactable = false;

    // The slider's fill reaches its value: at three quarters of the track it shows only once the value is past.
    const Rect2D track = uiRect("Volume");
    const Rect2D probe{{track.min.x + track.size().x * 0.7f, track.min.y + 2}, {track.min.x + track.size().x * 0.8f, track.max.y - 2}};
    get("Volume").getComponent<UiSlider>()->setValue(0.9f);
    const auto full = picture();
    EXPECT_GT(changedIn(px, full, probe), int(probe.size().x * probe.size().y) / 2) << "the fill and handle move with the value";

    // Switching the music toggle off swaps its picture; unticking the checkbox takes the tick away.
    get("MusicToggle").getComponent<UiToggle>()->setIsOn(false);
    get("VibrationToggle").getComponent<UiToggle>()->setIsOn(false);
    const auto off = picture();
    EXPECT_GT(changedIn(full, off, uiRect("MusicToggle")), 40);
    EXPECT_GT(changedIn(full, off, uiRect("VibrationCheck")), 20);
    EXPECT_EQ(changedIn(full, off, uiRect("Play")), 0) << "nothing else changes";
}

TEST_F(ScreenGolden, MarkersOnScreenAndClampedToTheEdge) {
    load("markers");
    // The toolkits place markers through the scene camera's projection, as the app hands it over each frame.
    const Camera* cam = get("Camera").getComponent<Camera>();
    screen->setSceneProjection({cam->projectionMatrix(float(kWidth) / kHeight) * cam->viewMatrix(), {kWidth, kHeight}});
    const auto px = picture();
    expectMatchesGolden(px, "ui_markers");

    auto& markers = *get("HudSystem").getComponent<HudMarkerManager>();
    const auto placed = markers.placements();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(placed[0].onScreen);
    EXPECT_FALSE(placed[1].onScreen);
    EXPECT_EQ(placed[1].pointer, 0) << "the pointer looks right, towards the object";
    EXPECT_GT(placed[1].pointerAt.x, kWidth * 0.85f);

    // The pin takes its marker's colour: amber in view, blue on the edge.
    const uint8_t* ahead = at(px, placed[0].icon);
    EXPECT_GT(ahead[0], ahead[2] + 60) << "amber";
    const uint8_t* aside = at(px, placed[1].icon);
    EXPECT_GT(aside[2], aside[0] + 60) << "blue";

    // Hiding the marker in view clears its place and leaves the one on the edge.
    markers.hideMarker(0);
    const auto hidden = picture();
    const Rect2D around0{placed[0].icon - Vec2(8), placed[0].icon + Vec2(8)};
    const Rect2D around1{placed[1].icon - Vec2(8), placed[1].icon + Vec2(8)};
    EXPECT_GT(changedIn(px, hidden, around0), 40);
    EXPECT_EQ(changedIn(px, hidden, around1), 0);
    EXPECT_LT(mean(hidden, around0), 40) << "only the dark background is left";
}

// A 2D screen redrawn for hundreds of frames makes nothing new: the same GPU objects, at most one frame queued
// for the GPU, no glyph added and no picture rasterised again, the same overlay layers.
TEST_F(ScreenGolden, AScreenDrawnForHundredsOfFramesHoldsItsObjectsAndCaches) {
    load("panel");
    load("markers");
    struct Snapshot {
        RenderLiveObjects gpu;
        size_t glyphs = 0, layers = 0;
        uint64_t nextPicture = 0;
    };
    auto snapshot = [&] {
        Snapshot s{m_renderer->liveObjects(), defaultFont(false).value()->glyphCount(), 0, newImageId()};
        engine.onRender = [&] {
            s.layers = overlay.layers().size();  // before the renderer draws and clears them
            m_renderer->render(engine.world(), kWidth, kHeight, &overlay);
        };
        engine.frame(1.f / 60);
        engine.onRender = nullptr;
        return s;
    };
    draw(30, 1.f / 60, &overlay);
    const Snapshot early = snapshot();
    draw(300, 1.f / 60, &overlay);
    const Snapshot late = snapshot();
    EXPECT_GT(early.gpu.textures, 1) << "the pictures and the glyph atlas are on the GPU";
    EXPECT_EQ(late.gpu.framesInFlight, 1) << "one frame queued, never more";
    EXPECT_EQ(late.gpu, early.gpu);
    EXPECT_EQ(late.glyphs, early.glyphs);
    EXPECT_EQ(late.layers, early.layers);
    EXPECT_GT(early.layers, 0u);
    EXPECT_EQ(late.nextPicture, early.nextPicture + 1) << "only the snapshot's own id was handed out";
}

}  // namespace
}  // namespace rw::test
