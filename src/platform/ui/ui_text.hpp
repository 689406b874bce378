#pragma once
#include <string>

#include "platform/core/component.hpp"

namespace rw {

/// Text in its UI rectangle, one Text2D per line, placed by the alignment. Takes no presses unless
/// `raycastTarget` is set.
class UiText : public Component {
    RW_COMPONENT(UiText)
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    std::string text;
    float fontSize = 28;  ///< canvas units
    Color color;
    Alignment alignment = Alignment::MiddleCenter;
    float lineSpacing = 1.2f;
    float outline = 0;  ///< canvas units
    Color outlineColor{0, 0, 0, 1};
    bool raycastTarget = false;

    void setText(std::string t) { text = std::move(t); }

    static void describe(TypeBuilder<UiText>& t);
};

}  // namespace rw
