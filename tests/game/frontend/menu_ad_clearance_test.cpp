// The menus' dialogs and the banners: no panel of the first run's questions, the privacy texts, the settings,
// the quit question, the rating prompt or free drive lies under the top banner or the rectangle banner's
// corner, in either menu, at a large and a small 16:9 screen. The ads draw over everything, so a panel under
// one would show with a corner cut away.
#include <gtest/gtest.h>

#include "frontend_fixture.hpp"
#include "platform/ui/ui_rect.hpp"
#include "support/banners.hpp"

namespace fronttest {
namespace {

using rw::test::overlaps;

/// Where the screen last drew the panel: a UI panel's rectangle, or a sprite panel's hit target.
std::optional<rw::Rect2D> drawnRect(Game& g, const rw::GameObject& panel) {
    if (const auto* rect = panel.getComponent<rw::UiRect>()) return rect->screenRect();
    for (const rw::HitTarget& t : g.screen().pointers().targets())
        if (t.object == panel.ref()) return t.rect;
    return std::nullopt;
}

struct MenuPanels {
    const char* scene;
    std::vector<const char*> panels;
};

TEST(MenuAdClearance, EveryDialogPanelLiesClearOfBothBanners) {
    const MenuPanels menus[] = {
        {"MainMenu", {"ConsentBox", "PolicyBox", "PrivacyBox", "SettingsBox", "ExitBox", "RateBox", "FreeDriveBox"}},
        {"MainMenuSprite", {"ConsentBox", "PolicyBox", "PrivacyText", "QuitBack"}},
    };
    for (rw::Vec2 screen : {rw::Vec2{1280, 720}, rw::Vec2{800, 450}}) {
        const rw::test::Banners banners(screen);
        for (const MenuPanels& menu : menus) {
            Game g(Game::Options{.screen = screen});
            g.useContentScenes();
            g.open(menu.scene);
            // Every panel shown at once, as each would be at its turn, and let them slide to rest.
            for (const char* name : menu.panels)
                for (rw::GameObject* o = &g.object(name); o; o = o->parent()) {
                    o->setActive(true);
                    if (o->localScale().x == 0) o->setLocalScale(rw::Vec3(1));
                }
            g.seconds(1.5);
            for (const char* name : menu.panels) {
                SCOPED_TRACE(::testing::Message() << menu.scene << " " << name << " at " << screen.x << " x " << screen.y);
                const std::optional<rw::Rect2D> r = drawnRect(g, g.object(name));
                ASSERT_TRUE(r) << "not drawn";
                EXPECT_GT(r->size().x, screen.x * 0.25f) << "drawn at its size";
                EXPECT_FALSE(overlaps(*r, banners.top)) << "under the top banner";
                EXPECT_FALSE(overlaps(*r, banners.corner)) << "under the rectangle banner";
            }
        }
    }
}

}  // namespace
}  // namespace fronttest
