#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/draw2d/draw_list_2d.hpp"

namespace rw {

/// A line of text in the 2D world (dialog titles, button captions), centred vertically on its object. On an
/// object that also has a Sprite it draws just over that sprite, in the sprite's sorting order.
class SpriteLabel : public Component {
    RW_COMPONENT(SpriteLabel)
public:
    std::string text;
    float size = 0.3f;  ///< letter height in world units, before the object's scale
    Color color;
    TextAlign align = TextAlign::Center;
    int sortingOrder = 0;
    bool visible = true;
    float outline = 0;  ///< world units
    Color outlineColor{0, 0, 0, 1};

    static void describe(TypeBuilder<SpriteLabel>& t);
};

}  // namespace rw
