#pragma once
// A panel of the UI toolkit that, whenever it is enabled, jumps one screen off on its side and glides back to
// where the scene placed it; CloseWindow sends it up and out. Each frame covers the same share of the way
// left (a smooth step with parameter `smooth`), so the glide eases out.
#include "platform/core/component.hpp"
#include "platform/core/weak.hpp"
#include "platform/ui/ui_rect.hpp"

enum class SlideType { FromBottom = 0, FromTop = 1, FromLeft = 2, FromRight = 3 };

class UI_SlideIn : public rw::Component {
    RW_COMPONENT(UI_SlideIn)

public:
    static void describe(rw::TypeBuilder<UI_SlideIn>& t);

    SlideType slideType = SlideType::FromBottom;
    rw::Weak<rw::UiRect> rectObject;  ///< the panel's own rectangle, taken when the component is created
    rw::Vec2 anchoredPosition{0};     ///< where the panel rests: its anchored position when created
    rw::Vec2 startingPosition{0};     ///< where it is now
    /// Share of the smooth step taken each frame. At 0 the panel would never move: scenes must set it
    /// above 0 (the scene check refuses 0).
    float smooth = 0;
    rw::Vec2 tempPosition{0};

    void awake() override;
    void onEnable() override;
    void update() override;

    void OpenWindow();
    void CloseWindow();

    /// The screen's size in the units of the panel's anchored position (its canvas's units).
    rw::Vec2 screenSize() const;
    /// from + (to - from)(3t^2 - 2t^3), t = `t` clamped to 0..1.
    static float smoothStep(float from, float to, float t);

private:
    void place();
};
