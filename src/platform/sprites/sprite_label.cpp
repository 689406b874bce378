/*
 * Gives the label's fields their names for the type description, with the words left, center and
 * right for align; it does no layout or drawing.
 */
#include "platform/sprites/sprite_label.hpp"

namespace rw {

void SpriteLabel::describe(TypeBuilder<SpriteLabel>& t) {
    t.field("text", &SpriteLabel::text)
        .field("size", &SpriteLabel::size)
        .field("color", &SpriteLabel::color)
        .enumField("align", &SpriteLabel::align, {"left", "center", "right"})
        .field("sortingOrder", &SpriteLabel::sortingOrder)
        .field("visible", &SpriteLabel::visible)
        .field("outline", &SpriteLabel::outline)
        .field("outlineColor", &SpriteLabel::outlineColor);
}

}  // namespace rw
