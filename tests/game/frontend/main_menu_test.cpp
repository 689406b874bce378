// The sprite menu (content/scenes/MainMenuSprite.yaml): the buttons' fly-in, the carousel's bounds, the
// vehicle picks and Play, the quit panel on the back key, the policy panel and the links.
#include "game/frontend/main_menu.hpp"

#include "frontend_fixture.hpp"
#include "platform/sprites/sprite.hpp"

namespace fronttest {
namespace {

// The stored answers let a test start on the bare menu: with Privacy at 1 the policy panel stays
// closed. They are written before any scene is opened, and a test that needs another state changes
// the key before openMenu().
class SpriteMenu : public ::testing::Test {
protected:
    SpriteMenu() {
        g.useContentScenes();
        g.store.setInt("FirstTime", 1);
        g.store.setInt("Music", 0);
        g.store.setInt("Privacy", 1);
        g.store.setInt("ConsentSet", 1);
    }
    // The 1.5 s let the buttons finish their fly-in, so positions read afterwards are final.
    // Calling it again starts the menu afresh with the same store, as the policy test does.
    void openMenu() {
        g.open("MainMenuSprite");
        g.seconds(1.5);
    }
    // Looked up on each call, since opening the scene again makes a new component and a kept
    // reference would dangle.
    MainMenu& menu() { return *g.object("Menu").getComponent<MainMenu>(); }
    float carouselX() { return g.object("Experiment").position().x; }
    int sortingOrder(const std::string& name) { return g.object(name).getComponent<rw::Sprite>()->sortingOrder; }

    Game g;
};

TEST_F(SpriteMenu, ButtonsFlyInAndTheLayersAreSet) {
    openMenu();
    EXPECT_NEAR(g.object("BtnPlay").position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(g.object("BtnRate").position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(g.object("BtnFun").position().x, 1.0f, 1e-4f);
    EXPECT_EQ(sortingOrder("Background"), 0);
    for (const char* part : {"TitlePlate", "LeftArrow", "RightArrow"}) EXPECT_EQ(sortingOrder(part), 1) << part;
    EXPECT_EQ(GameManager::Instance().current_Color, 1);
}

TEST_F(SpriteMenu, CarouselStaysWithinItsFourPlaces) {
    openMenu();
    const float start = carouselX();
    struct Step {
        const char* arrow;
        int position;
        float offset;  // from the start, once the move is done
    };
    // Four right presses move it three times; at either end a press changes nothing.
    const std::vector<Step> steps = {
        {"leftArrow", 1, 0},    {"rightArrow", 2, -14}, {"rightArrow", 3, -28},
        {"rightArrow", 4, -42}, {"rightArrow", 4, -42}, {"leftArrow", 3, -28},
        {"leftArrow", 2, -14},  {"leftArrow", 1, 0},    {"leftArrow", 1, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.arrow) + " to " + std::to_string(s.position));
        g.send("Menu", s.arrow);
        g.seconds(0.3);
        EXPECT_EQ(menu().truck_num, s.position);
        EXPECT_NEAR(carouselX(), start + s.offset, 1e-3f);
        // On a 16:9 screen (the camera is 10 high) the card of this place shows whole and no other peeks in.
        const float edge = 5.f * 16 / 9;
        for (int card = 1; card <= 4; ++card) {
            rw::Vec2 lo, hi;
            g.object("Card" + std::to_string(card)).getComponent<rw::Sprite>()->worldCorners(lo, hi);
            if (card == s.position) {
                EXPECT_TRUE(lo.x > -edge && hi.x < edge) << "card " << card << " is cut off";
            } else {
                EXPECT_TRUE(hi.x < -edge || lo.x > edge) << "card " << card << " peeks in";
            }
        }
    }
    EXPECT_EQ(GameManager::Instance().bus_Number, 0) << "the arrows choose nothing";
}

TEST_F(SpriteMenu, PickingACardChoosesThatVehicleAndPlayWithoutAPickChoosesTheFirst) {
    openMenu();
    g.tap("Card1");
    g.frame();
    EXPECT_EQ(GameManager::Instance().bus_Number, 1);
    EXPECT_EQ(g.sceneIndex(), 1);

    struct Case {
        const char* handler;
        int before, after;
    };
    // PlayBtnUp keeps a choice that names a vehicle and otherwise falls back to the first: 4 stays
    // 4, while 0 and 9 both become 1. The car handlers overwrite whatever was chosen before.
    for (const Case c : {Case{"car2", 0, 2}, Case{"car3", 1, 3}, Case{"car4", 4, 4}, Case{"PlayBtnUp", 0, 1},
                         Case{"PlayBtnUp", 4, 4}, Case{"PlayBtnUp", 9, 1}}) {
        SCOPED_TRACE(std::string(c.handler) + " after " + std::to_string(c.before));
        // Each row ends in scene 1, so the menu has to be opened again. The earlier choice is set
        // after that, because GameManager outlives the scene and still holds the last row's value.
        g.open("MainMenuSprite");
        GameManager::Instance().bus_Number = c.before;
        g.send("Menu", c.handler);
        g.frame();
        EXPECT_EQ(GameManager::Instance().bus_Number, c.after);
        EXPECT_EQ(g.sceneIndex(), 1);
    }
}

TEST_F(SpriteMenu, PlayFliesTheButtonsOutAndLeavesTheMenuScreen) {
    openMenu();
    // Other tweens may already be running, so the fly-out is counted as a difference. It is read
    // before the next frame, which brings in scene 1.
    const size_t idle = g.tweens().count();
    g.send("Menu", "PlayBtnUp");
    EXPECT_EQ(menu().current_Screen, 2);
    EXPECT_EQ(g.tweens().count(), idle + 3) << "the fly-out starts; the load does not wait for it";
    g.frame();
    EXPECT_EQ(g.sceneIndex(), 1);
}

TEST_F(SpriteMenu, BackKeyOpensTheQuitPanelAndNoClosesIt) {
    openMenu();
    // The panel is hidden by a scale of 0 rather than by being inactive, so the checks read its
    // scale: 0 closed, 1 open.
    EXPECT_FLOAT_EQ(g.object("Quitpanel").localScale().x, 0);
    g.pressBack();
    g.seconds(1);
    EXPECT_NEAR(g.object("Quitpanel").localScale().x, 1, 1e-4f);
    for (const char* part : {"TitlePlate", "LeftArrow", "RightArrow"}) EXPECT_FALSE(g.active(part)) << part;
    // Layer 3 lies above the background on 0 and the menu parts on 1, so the panel covers them.
    for (const char* part : {"QuitBack", "QuitIcon", "QuitYes", "QuitNo"}) EXPECT_EQ(sortingOrder(part), 3) << part;

    g.tap("QuitNo");
    g.seconds(1);
    EXPECT_NEAR(g.object("Quitpanel").localScale().x, 0, 1e-4f);
    for (const char* part : {"TitlePlate", "LeftArrow", "RightArrow"}) EXPECT_TRUE(g.active(part)) << part;
    EXPECT_EQ(menu().current_Screen, 1);

    // Opening it a second time shows that No left the back key working. Yes only leaves a request
    // on the device, so the test can go on and read it.
    g.pressBack();
    g.seconds(1);
    g.tap("QuitYes");
    EXPECT_TRUE(g.device.quitRequested());
}

TEST_F(SpriteMenu, PolicyPanelUntilAcceptedOrVisited) {
    struct Case {
        const char* button;
        const char* opens;  // the link it opens, or empty
    };
    // Reading the policy counts as accepting it: both buttons store 1 and close the panel, and
    // only the second opens a link.
    for (const Case c : {Case{"PolicyAcceptBtn", ""},
                         Case{"PolicyReadBtn", "MainMenu: opening https://roadwright.example/privacy-policy.html"}}) {
        SCOPED_TRACE(c.button);
        // The menu decides at its start whether to show the panel, so the key must be cleared
        // before openMenu(). The first row has left it at 1.
        g.store.setInt("Privacy", 0);
        openMenu();
        EXPECT_TRUE(g.active("PolicyPanel")) << "shown at start until accepted";
        g.tap(c.button);
        EXPECT_EQ(g.store.getInt("Privacy"), 1);
        EXPECT_FALSE(g.active("PolicyPanel"));
        EXPECT_TRUE(menu().isMainMenu);
        // An empty text begins with the terminating zero, so the log is not searched for the
        // button without a link.
        if (*c.opens) {
            EXPECT_EQ(g.logged(c.opens), 1);
        }
        openMenu();
        EXPECT_FALSE(g.active("PolicyPanel")) << "a later start keeps it closed";
    }
    // Here Privacy is already 1, yet the button brings the panel back: the stored answer only
    // governs the start. isMainMenu is false while the panel is open.
    g.tap("BtnFun");
    EXPECT_TRUE(g.active("PolicyPanel"));
    EXPECT_FALSE(menu().isMainMenu);
}

TEST_F(SpriteMenu, RateOpensTheDevelopersPage) {
    openMenu();
    g.tap("BtnRate");
    EXPECT_EQ(g.logged("MainMenu: opening https://store.roadwright.example/store/apps/developer?id=Roadwright+Works"),
              1);
}

}  // namespace
}  // namespace fronttest
