#pragma once
#include <string>

#include "platform/core/component.hpp"

namespace rw {

/// A sprite (or a plain colour when `sprite` is empty) filling its UI rectangle. Sprites with a border are
/// drawn nine-sliced unless `sliced` is off. With `raycastTarget` it takes presses for the nearest button,
/// toggle or slider above it, and blocks them from reaching what lies below even when there is none.
class UiImage : public Component {
    RW_COMPONENT(UiImage)
public:
    std::string sprite;  ///< "collection/name"
    Color color;
    bool raycastTarget = true;
    bool sliced = true;
    bool preserveAspect = false;

    /// An unknown sprite is one error line and keeps the current one.
    bool setSprite(const std::string& path);
    /// Sizes the object's UiRect to the sprite's own size.
    void setNativeSize();

    static void describe(TypeBuilder<UiImage>& t);
};

}  // namespace rw
