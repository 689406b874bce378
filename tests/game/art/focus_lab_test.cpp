// Focus moves on the widget lab as the scene lays it out: the settings panel's rows are visited in order and
// the HUD buttons around it are reached from the panel's edges.
#include <gtest/gtest.h>

#include "platform/content/content.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/render_components.hpp"
#include "platform/sprites/register_sprite_components.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/ui/register_ui_components.hpp"
#include "platform/ui/ui_painter.hpp"
#include "support/game_art.hpp"

namespace rw {
namespace {

struct Lab {
    Engine engine;
    Overlay2D overlay;
    Screen2D* screen = nullptr;
    Lab() {
        registerUiComponents(engine.types());
        registerSpriteComponents(engine.types());
        registerRenderComponents(engine.types());
        rw::test::useGameArt(engine);
        engine.provide(&overlay);
        screen = &engine.addSystem(std::make_unique<Screen2D>(engine));
        screen->setScreenSize({1280, 720});
        addUiToolkit(*screen);
        const auto loaded = loadSceneFile(engine.world(), engine.types(), findContentRoot() + "/scenes/uilab.yaml");
        if (!loaded) ADD_FAILURE() << loaded.error();
        frame({});
    }
    void frame(ScreenInput in) {
        overlay.clear();
        screen->setInput(std::move(in));
        engine.frame(1.f / 60);
    }
    /// The object whose widget has the focus, "-" for none.
    std::string focused() const {
        const HitTarget* t = screen->pointers().focusTarget();
        const GameObject* o = t ? engine.world().get(t->object) : nullptr;
        return o ? o->name() : "-";
    }
    void focus(const std::string& name) {
        for (const HitTarget& t : screen->pointers().targets()) {
            const GameObject* o = engine.world().get(t.object);
            if (t.navigable && o && o->name() == name) {
                screen->pointers().setFocus(t.receiver);
                return;
            }
        }
        ADD_FAILURE() << "no widget to focus on '" << name << "'";
    }
    void move(int dx, int dy) {
        ScreenInput in;
        in.navigation.moveX = dx;
        in.navigation.moveY = dy;
        frame(in);
    }
};

TEST(FocusLab, RowsAreVisitedInOrderAndTheHudIsReachedFromThePanel) {
    Lab lab;
    const struct {
        const char* from;
        int dx, dy;
        const char* to;
    } moves[] = {
        {"SoundsSlider", 0, -1, "VibrationToggle"},
        {"VibrationToggle", 0, -1, "MusicToggle"},
        {"MusicToggle", 0, -1, "ShowPin"},
        {"ShowPin", -1, 0, "HidePin"},
        {"HidePin", 1, 0, "ShowPin"},
        {"ShowPin", 0, 1, "MusicToggle"},
        {"MusicToggle", 0, 1, "VibrationToggle"},
        {"VibrationToggle", 0, 1, "SoundsSlider"},
        {"HidePin", 0, 1, "SoundsSlider"},
        // out of the panel to the HUD and back
        {"SoundsSlider", 0, 1, "up"},
        {"MusicToggle", 1, 0, "dumb"},
        {"dumb", -1, 0, "VibrationToggle"},
        {"dumb", 0, -1, "ShowPin"},
        // the pedals stand side by side, the brake a little lower: up from either is the video button
        {"brake", 0, -1, "WatchVideoBtn"},
        {"speed", 0, -1, "WatchVideoBtn"},
        {"speed", 0, 1, "speed"},
        {"up", -1, 0, "speed"},
    };
    for (const auto& m : moves) {
        lab.focus(m.from);
        lab.move(m.dx, m.dy);
        EXPECT_EQ(lab.focused(), m.to) << "from " << m.from << " by (" << m.dx << ", " << m.dy << ")";
    }
}

}  // namespace
}  // namespace rw
