/*
 * Turns anchors, pivot, size change and the object's local transform into a rectangle within the
 * parent's. The parent's accumulated scale goes in and the product with the object's own comes
 * out, so layouts must be placed from the root downwards.
 */
#include "platform/ui/ui_rect.hpp"

#include "platform/core/game_object.hpp"

namespace rw {

Vec2 UiRect::anchoredPosition() const {
    const Vec3 p = gameObject().localPosition();
    return {p.x, p.y};
}

void UiRect::setAnchoredPosition(Vec2 position) {
    const Vec3 p = gameObject().localPosition();
    // Keeps z, which the layout does not use.
    gameObject().setLocalPosition({position.x, position.y, p.z});
}

UiLayout UiRect::place(const UiLayout& parent) const {
    const Vec2 ps = parent.rect.size();
    const Vec2 aMin = parent.rect.min + anchorMin * ps, aMax = parent.rect.min + anchorMax * ps;
    // The stretched part already lies in the parent's scaled rectangle; fixed sizes and offsets get its scale.
    const Vec2 size = (aMax - aMin) + sizeDelta * parent.scale;
    // With a parent from 0 to 200 at scale 1, both anchors and the pivot at 0.5 and x at 10, this
    // gives 110; a width of 100 then spans 60 to 160.
    const Vec2 pivotPoint = aMin + (aMax - aMin) * pivot + anchoredPosition() * parent.scale;
    const Vec3 ls = gameObject().localScale();
    const Vec2 s(ls.x, ls.y);
    const Vec2 a = pivotPoint - size * pivot * s, b = a + size * s;
    // A negative scale swaps a and b, so the corners are sorted again and the scale handed to
    // children stays positive.
    return {{glm::min(a, b), glm::max(a, b)}, parent.scale * glm::abs(s)};
}

void UiRect::describe(TypeBuilder<UiRect>& t) {
    t.field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("sizeDelta", &UiRect::sizeDelta);
}

}  // namespace rw
