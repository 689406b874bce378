#pragma once
// The sprite main menu: flies its three buttons in, offers a carousel of the four vehicles with a pick
// button for each, starts level selection (build index 1), opens the quit panel on the back key, the store's
// developer page for rating, and the privacy-policy panel.
#include <vector>

#include "platform/core/component.hpp"

namespace rw {
class TweenRunner;
}

class MainMenu : public rw::Component {
    RW_COMPONENT(MainMenu)

public:
    static void describe(rw::TypeBuilder<MainMenu>& t);

    rw::ObjectRef Policy_Panel;
    bool isMainMenu = false;                ///< false while the policy panel is open; nothing reads it
    std::vector<rw::ObjectRef> menuPanel;   ///< at least 3; entries 0..2 switch together and carry sprites
    std::vector<rw::ObjectRef> bgs;         ///< at least 1; entry 0 carries a sprite
    std::vector<rw::ObjectRef> quit_Panel;  ///< at least 5; entries 1..4 carry sprites
    int truck_num = 1;                      ///< carousel position, 1..4
    int current_Screen = 1;                 ///< 1 while the menu is in front; the back key acts only then

    /// The carousel moves this far per step, in world units.
    static constexpr float kCarouselStep = 14;

    void start() override;
    void update() override;

    void PlayBtnUp();
    void car1() { pickVehicle(1); }
    void car2() { pickVehicle(2); }
    void car3() { pickVehicle(3); }
    void car4() { pickVehicle(4); }
    void rightArrow();
    void leftArrow();
    void RateBtnUp();
    void quit_Yes();
    void quit_No();
    void PolicyBtnUp();
    void PolicyBtn();
    void PolicyAcceptBtn();
    void OpenPrivacyBtn();
    void OnStartPolicyPanel();

private:
    void pickVehicle(int number);
    void setSortingOrder(const std::vector<rw::ObjectRef>& objects, size_t from, size_t to, int order);
    void setMenuActive(bool on);
    /// Tweens a scene object found by name; a missing one is an error line.
    rw::GameObject* named(const char* name);
    void moveX(const char* name, float x, float delay);
    void moveCarousel(float dx);
    void scaleQuitPanel(float s);
    rw::TweenRunner* tweens();
};
