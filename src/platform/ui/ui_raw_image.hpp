#pragma once
#include <memory>

#include "platform/core/component.hpp"
#include "platform/draw2d/draw_list_2d.hpp"

namespace rw {

/// A picture handed over at run time (an ad's icon, a generated preview) filling its UI rectangle; a plain
/// colour until it has one.
class UiRawImage : public Component {
    RW_COMPONENT(UiRawImage)
public:
    std::shared_ptr<const Image2D> texture;
    Color color;
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    bool raycastTarget = true;

    static void describe(TypeBuilder<UiRawImage>& t);
};

}  // namespace rw
