#pragma once
#include "platform/core/component.hpp"

namespace rw {

/// The root of a UI tree, covering the whole screen. Layout happens in canvas units with y up; with
/// scaleWithScreenSize a canvas laid out for `referenceResolution` fills any screen, blending between
/// matching the width (0) and the height (1). Switching the component off hides the tree.
class UiCanvas : public Component {
    RW_COMPONENT(UiCanvas)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;                 ///< for ConstantPixelSize
    Vec2 referenceResolution{1280, 720};   ///< for ScaleWithScreenSize
    float matchWidthOrHeight = 0.5f;       ///< 0 = width, 1 = height
    int sortOrder = 0;                     ///< draws over canvases of lower order (overlay layer ui + sortOrder)
    ObjectRef camera;                      ///< an object with a UiCamera; none = always drawn

    /// Pixels per canvas unit on a screen of that size.
    float scale(Vec2 screen) const;
    /// The canvas size in canvas units.
    Vec2 size(Vec2 screen) const { return screen / scale(screen); }

    static void describe(TypeBuilder<UiCanvas>& t);
};

}  // namespace rw
