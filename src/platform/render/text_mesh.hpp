#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/draw2d/draw_list_2d.hpp"

namespace rw {

/// Text standing in the scene: laid out along the object's +x with +y up, read by a camera looking along
/// the object's +z. `size` is the height of a line in metres.
class TextMesh : public Component {
    RW_COMPONENT(TextMesh)
public:
    std::string text;
    float size = 1;
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool bold = false;
    float outline = 0;  ///< outline width as a fraction of the line height (up to about 0.15)
    Color outlineColor{0, 0, 0, 1};

    static void describe(TypeBuilder<TextMesh>& t) {
        t.field("text", &TextMesh::text);
        t.field("size", &TextMesh::size);
        t.field("color", &TextMesh::color);
        t.enumField("align", &TextMesh::align, {"left", "center", "right"});
        t.field("bold", &TextMesh::bold);
        t.field("outline", &TextMesh::outline);
        t.field("outlineColor", &TextMesh::outlineColor);
    }
};

}  // namespace rw
