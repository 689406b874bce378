#pragma once
// The 2D toolkits drawn by the renderer at 160x90 offscreen: a screen over a scene fixture read from
// RW_UI_SCENES_DIR, with the pixel measures the drawing tests check their effects by.
#include "platform/render/gl_fixture.hpp"

#include "platform/content/content.hpp"
#include "platform/render/font.hpp"
#include "platform/sprites/register_sprite_components.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/ui/register_ui_components.hpp"
#include "platform/ui/ui_painter.hpp"
#include "platform/ui/ui_rect.hpp"

namespace rw::test {

class ScreenGolden : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registerUiComponents(engine.types());
        registerSpriteComponents(engine.types());
        installTextMeasure(overlay);
        engine.provide(&overlay);
        screen = &engine.addSystem(std::make_unique<Screen2D>(engine));
        addUiToolkit(*screen);
        screen->setScreenSize({kWidth, kHeight});
    }

    void load(const std::string& fixture) {
        const auto loaded =
            loadSceneFile(engine.world(), engine.types(), std::string(RW_UI_SCENES_DIR) + "/" + fixture + ".yaml");
        if (!loaded) ADD_FAILURE() << loaded.error();
    }
    /// Draws one frame with the toolkits' layers over whatever the scene shows.
    std::vector<uint8_t> picture() { return draw(1, 1.f / 60, &overlay); }

    GameObject& get(const std::string& name) { return *engine.world().findIncludingInactive(name); }
    Rect2D uiRect(const std::string& name) { return get(name).getComponent<UiRect>()->screenRect(); }
    /// A HUD object's pixel rectangle: the HUD camera shows 20 pixels per unit, centred on the screen.
    Rect2D hudRect(const std::string& name) {
        Vec2 a, b;
        get(name).getComponent<Sprite>()->worldCorners(a, b);
        auto px = [](Vec2 w) { return Vec2(kWidth / 2.f + w.x * 20, kHeight / 2.f - w.y * 20); };
        return {glm::min(px(a), px(b)), glm::max(px(a), px(b))};
    }

    static const uint8_t* at(const std::vector<uint8_t>& px, Vec2 p) {
        return &px[size_t((int(p.y) * kWidth + int(p.x)) * 4)];
    }
    static double mean(const std::vector<uint8_t>& px, const Rect2D& r) {
        return meanBrightness(px, int(r.min.x), int(r.min.y), int(r.max.x), int(r.max.y));
    }
    /// Pixels inside the rectangle that differ between two pictures.
    static int changedIn(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const Rect2D& r) {
        int n = 0;
        for (int y = std::max(0, int(r.min.y)); y < std::min(kHeight, int(r.max.y)); ++y)
            for (int x = std::max(0, int(r.min.x)); x < std::min(kWidth, int(r.max.x)); ++x)
                for (int c = 0; c < 3; ++c)
                    if (std::abs(int(a[size_t((y * kWidth + x) * 4 + c)]) - int(b[size_t((y * kWidth + x) * 4 + c)])) > 24) {
                        ++n;
                        break;
                    }
        return n;
    }

    Overlay2D overlay;
    Screen2D* screen = nullptr;
};

}  // namespace rw::test
