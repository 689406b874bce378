/*
 * Computes how many pixels one canvas unit covers and describes the canvas fields. Bad settings
 * are reported by the check, while scale falls back to 1 so that size, which divides by it, still
 * has a usable number.
 */
#include "platform/ui/ui_canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/world.hpp"
#include "platform/ui/ui_camera.hpp"

namespace rw {

float UiCanvas::scale(Vec2 screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blend in log space, so a screen twice as wide and half as tall as the reference keeps scale 1 at 0.5.
    const float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // For a 1280x720 reference on a 2560x720 screen, w = 1 and h = 0; at 0.5 the result is 2^0.5,
    // about 1.41. At 0 it is the width ratio 2, at 1 the height ratio 1.
    const float w = std::log2(screen.x / referenceResolution.x), h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(w + (h - w) * m);
}

void UiCanvas::describe(TypeBuilder<UiCanvas>& t) {
    t.enumField("scaleMode", &UiCanvas::scaleMode, {"constantPixelSize", "scaleWithScreenSize"})
        .field("scaleFactor", &UiCanvas::scaleFactor)
        .field("referenceResolution", &UiCanvas::referenceResolution)
        .field("matchWidthOrHeight", &UiCanvas::matchWidthOrHeight)
        .field("sortOrder", &UiCanvas::sortOrder)
        .field("camera", &UiCanvas::camera);
    t.check([](const UiCanvas& c, ContractReport& r) {
        if (c.scaleMode == ScaleMode::ScaleWithScreenSize && !(c.referenceResolution.x > 0 && c.referenceResolution.y > 0))
            r.breach("referenceResolution must be above 0 in both directions");
        // No camera is valid and ends the check.
        if (c.camera.isNone()) return;
        const GameObject* o = c.world().get(c.camera);
        if (!o) r.breach("camera is not an object of the scene");
        else if (!o->getComponent<UiCamera>()) r.breach("camera: '" + o->name() + "' has no UiCamera");
    });
}

}  // namespace rw
