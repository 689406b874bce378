/*
 * Registers the tint, the UV corners and the press switch by name; the run-time texture is left
 * out.
 */
#include "platform/ui/ui_raw_image.hpp"

namespace rw {

void UiRawImage::describe(TypeBuilder<UiRawImage>& t) {
    t.field("color", &UiRawImage::color)
        .field("uvMin", &UiRawImage::uvMin)
        .field("uvMax", &UiRawImage::uvMax)
        .field("raycastTarget", &UiRawImage::raycastTarget);
}

}  // namespace rw
