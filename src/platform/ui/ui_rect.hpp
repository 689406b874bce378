#pragma once
#include "platform/core/component.hpp"
#include "platform/sprites/rect_2d.hpp"

namespace rw {

/// A rectangle laid out in canvas units (y up) with the accumulated scale of its ancestors.
struct UiLayout {
    Rect2D rect;
    Vec2 scale{1};
};

/// A UI rectangle: anchors in the parent rectangle (0..1), a pivot, a size change from the anchored size and
/// an anchored position. The anchored position is the object's local x and y, so tweens that move the
/// object locally move the rectangle; the object's scale scales it about the pivot.
class UiRect : public Component {
    RW_COMPONENT(UiRect)
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// This rectangle inside `parent`.
    UiLayout place(const UiLayout& parent) const;
    /// Where it was drawn last frame, in screen pixels (zero before the first frame).
    Rect2D screenRect() const { return m_screenRect; }
    void setScreenRect(Rect2D r) { m_screenRect = r; }

    static void describe(TypeBuilder<UiRect>& t);

private:
    Rect2D m_screenRect;
};

}  // namespace rw
