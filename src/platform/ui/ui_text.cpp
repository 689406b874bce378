/*
 * Registers the text's content, look and press switch by name. The alignment names stand in the
 * order of the Alignment enumerators, so a new alignment belongs at the same place in both lists.
 */
#include "platform/ui/ui_text.hpp"

namespace rw {

void UiText::describe(TypeBuilder<UiText>& t) {
    t.field("text", &UiText::text)
        .field("fontSize", &UiText::fontSize)
        .field("color", &UiText::color)
        .enumField("alignment", &UiText::alignment,
                   {"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter", "middleRight", "lowerLeft",
                    "lowerCenter", "lowerRight"})
        .field("lineSpacing", &UiText::lineSpacing)
        .field("outline", &UiText::outline)
        .field("outlineColor", &UiText::outlineColor)
        .field("raycastTarget", &UiText::raycastTarget);
}

}  // namespace rw
