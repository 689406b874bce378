#pragma once
// The sprite tests' screen fixture with the UI toolkit added, and helpers to build UI trees briefly.
#include "../sprites/screen_fixture.hpp"
#include "platform/ui/ui_canvas.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_painter.hpp"
#include "platform/ui/ui_rect.hpp"

namespace rw::test {

struct UiFixture : ScreenFixture {
    explicit UiFixture(Vec2 size = {1280, 720}) : ScreenFixture(size) { addUiToolkit(*screen); }

    /// A canvas laid out for 1280 x 720, matching width and height half and half.
    UiCanvas& canvas(const std::string& name = "Canvas", int sortOrder = 0) {
        auto* c = object(name).addComponent<UiCanvas>();
        c->sortOrder = sortOrder;
        return *c;
    }
    /// A rectangle under `parent`, centred by default.
    UiRect& rect(const std::string& name, GameObject& parent, Vec2 size, Vec2 at = Vec2(0), Vec2 anchorMin = Vec2(0.5f),
                 Vec2 anchorMax = Vec2(0.5f), Vec2 pivot = Vec2(0.5f)) {
        GameObject& o = object(name, &parent, Vec3(at, 0));
        auto* r = o.addComponent<UiRect>();
        r->sizeDelta = size;
        r->anchorMin = anchorMin;
        r->anchorMax = anchorMax;
        r->pivot = pivot;
        return *r;
    }
    UiImage& image(UiRect& r, const std::string& sprite = "") {
        auto* i = r.gameObject().addComponent<UiImage>();
        i->sprite = sprite;
        return *i;
    }
};

}  // namespace rw::test
