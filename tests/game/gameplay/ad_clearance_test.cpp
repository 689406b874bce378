// The play scene's presses and the banners: no HUD button lies under the top banner or the rectangle banner's
// corner, and no dialog button under either, at a large and a small screen. The ads see a press first (the
// screen bridge's tests), so a button under a banner could never be pressed, and a finger on it would click
// the ad.
#include <gtest/gtest.h>

#include "ads_probe.hpp"
#include "game/gameplay/play_scene_fixture.hpp"
#include "support/banners.hpp"

namespace playtest {
namespace {

using rw::test::Banners;
using rw::test::overlaps;

bool under(const rw::GameObject& o, const std::string& ancestor) {
    for (const rw::GameObject* p = o.parent(); p; p = p->parent())
        if (p->name() == ancestor) return true;
    return false;
}

struct Clash {
    std::string button, banner;
};

// Every button shown now that lies under a banner; the rectangle banner counts only where it shows.
std::vector<Clash> clashes(PlayScene& s, rw::Vec2 screen, bool rectangleShows) {
    const Banners banners(screen);
    std::vector<Clash> out;
    for (const rw::HitTarget& t : s.engine.system<rw::Screen2D>()->pointers().targets()) {
        const rw::GameObject* o = s.engine.world().get(t.object);
        if (!o || !o->getComponent<rw::SpriteButton>()) continue;
        if (overlaps(t.rect, banners.top)) out.push_back({o->name(), "top banner"});
        if (rectangleShows && overlaps(t.rect, banners.corner)) out.push_back({o->name(), "rectangle banner"});
    }
    return out;
}

std::string describe(const std::vector<Clash>& cs) {
    std::string out;
    for (const Clash& c : cs) out += c.button + " under the " + c.banner + "; ";
    return out;
}

const rw::Vec2 kScreens[] = {{1280, 720}, {800, 450}};

// While driving the rectangle banner is away, yet the HUD keeps clear of its corner too: it comes back over a
// dialog, and a finger may still be on the steering then.
TEST(AdClearance, EveryHudButtonLiesClearOfBothBanners) {
    for (rw::Vec2 screen : kScreens) {
        PlayScene s(Start{.level = 1, .screen = true});
        s.engine.system<rw::Screen2D>()->setScreenSize(screen);
        startPlaying(s);
        // Every HUD button at once, the ones a level hides too.
        int buttons = 0;
        s.engine.world().forEachObject([&](rw::GameObject& o) {
            if (!under(o, "Hud") || !o.getComponent<rw::SpriteButton>()) return;
            o.setActive(true);
            if (auto* sprite = o.getComponent<rw::Sprite>()) sprite->visible = true;
            ++buttons;
        });
        s.frames(2);
        EXPECT_GE(buttons, 12);
        EXPECT_EQ(describe(clashes(s, screen, true)), "") << screen.x << " x " << screen.y;

        // The countdown's plate, through the HUD camera's 10 units of screen height.
        const rw::GameObject& plate = s.object("TimerBg");
        const float perUnit = screen.y / 10;
        const rw::Vec2 centre{screen.x / 2 + plate.position().x * perUnit, screen.y / 2 - plate.position().y * perUnit};
        const rw::Vec2 half = plate.getComponent<rw::Sprite>()->size * perUnit * 0.5f;
        EXPECT_FALSE(overlaps({centre - half, centre + half}, Banners(screen).top))
            << "the countdown under the top banner at " << screen.x << " x " << screen.y;
    }
}

TEST(AdClearance, EveryDialogButtonLiesClearOfBothBanners) {
    const char* dialogs[] = {"CurrentMission", "PauseDialog",     "GameOverDialog", "LevelCompleteDialog",
                             "GameCompleteDialog", "PermissionForAd", "CheckInternet",  "youAreRewarded"};
    for (rw::Vec2 screen : kScreens) {
        for (const char* name : dialogs) {
            PlayScene s(Start{.level = 1, .screen = true});
            s.engine.system<rw::Screen2D>()->setScreenSize(screen);
            s.seconds(0.6);
            s.object("CurrentMission").setLocalPosition({-15, 0, 0});
            rw::GameObject& d = s.object(name);
            d.setActive(true);
            d.setLocalPosition({0, 0, 0});
            s.frames(2);
            EXPECT_EQ(describe(clashes(s, screen, true)), "") << name << " at " << screen.x << " x " << screen.y;
        }
    }
}

// The rectangle banner follows the dialogs: up over the mission panel and the pause dialog once they rest,
// away while the player drives.
TEST(AdClearance, TheRectangleBannerShowsOnlyOverADialog) {
    PlayScene s;
    auto ads = AdsProbe::add(s.engine);
    s.seconds(1);
    EXPECT_TRUE(ads->rectangleBannerAsked()) << "over the mission panel";
    s.press("okbtn");
    s.seconds(0.1);
    EXPECT_FALSE(ads->rectangleBannerAsked()) << "driving";
    s.press("PauseBtnUp");
    s.seconds(1);
    EXPECT_TRUE(ads->rectangleBannerAsked()) << "over the pause dialog";
    s.press("ResumeBtnUp");
    s.seconds(1);
    EXPECT_FALSE(ads->rectangleBannerAsked()) << "driving again";
}

}  // namespace
}  // namespace playtest
