#include "platform/ui/ui_painter.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/sprites/sprite_library.hpp"
#include "platform/sprites/sprite_quads.hpp"
#include "platform/ui/ui_camera.hpp"
#include "platform/ui/ui_canvas.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_raw_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_selectable.hpp"
#include "platform/ui/ui_slider.hpp"
#include "platform/ui/ui_text.hpp"

namespace rw {
namespace {

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The cast finds any class derived from UiSelectable; with several on one object, the first in
// component order counts.
UiSelectable* selectableOn(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* s = dynamic_cast<UiSelectable*>(c.get())) return s;
    return nullptr;
}

class CanvasPainting {
public:
    CanvasPainting(Screen2D& screen, const UiCanvas& canvas)
        : m_screen(screen), m_lib(screen.sprites()), m_world(screen.engine().world()),
          m_scale(canvas.scale(screen.screenSize())), m_layer(screen_layers::ui + canvas.sortOrder) {}

    void paintRoot(GameObject& root) {
        // The screen divided by the scale is the canvas size, so the root covers the whole screen;
        // a UiRect on the root object is not used.
        const UiLayout full{{Vec2(0), m_screen.screenSize() / m_scale}, Vec2(1)};
        node(root, full, 0, true);
    }

private:
    // Flipping y swaps the roles of min and max: at scale 1 on a screen 720 high, canvas y 0..100
    // becomes pixel y 620..720.
    Rect2D toPixels(const Rect2D& r) const {
        const float h = m_screen.screenSize().y;
        return {{r.min.x * m_scale, h - r.max.y * m_scale}, {r.max.x * m_scale, h - r.min.y * m_scale}};
    }

    void node(GameObject& o, const UiLayout& parent, uint64_t selectable, bool isRoot) {
        if (!o.activeInHierarchy() || o.pendingDestroy()) return;
        // A canvas inside a canvas hides its part of the tree when switched off.
        if (!isRoot)
            if (auto* nested = o.getComponent<UiCanvas>(); nested && !nested->enabled()) return;
        // An object without a UiRect passes its parent's layout on unchanged.
        UiLayout layout = parent;
        auto* rect = isRoot ? nullptr : o.getComponent<UiRect>();
        // Must run before this node is placed and its children are visited, so that changes it
        // makes to their rects count in this frame.
        if (auto* slider = o.getComponent<UiSlider>()) slider->showValue();
        if (rect) layout = rect->place(parent);
        const Rect2D px = toPixels(layout.rect);
        if (rect) rect->setScreenRect(px);
        UiSelectable* own = selectableOn(o);
        // Passed by value, so it reaches the descendants but not the siblings. A disabled
        // selectable leaves the ancestor's id in force.
        if (own && own->enabled()) selectable = own->id();
        // Applies to the image on this same object only; raw images, texts and children don't get
        // it.
        const Color tint = own && own->enabled() ? own->tint() : Color{};

        if (auto* image = o.getComponent<UiImage>(); image && image->enabled()) drawImage(*image, px, tint, selectable, layout);
        if (auto* raw = o.getComponent<UiRawImage>(); raw && raw->enabled()) {
            m_screen.quad(m_layer, {px.min, px.max, raw->color, raw->texture.get(), raw->uvMin, raw->uvMax});
            if (raw->raycastTarget) press(px, selectable, o);
        }
        if (auto* text = o.getComponent<UiText>(); text && text->enabled()) drawText(*text, px, selectable, layout);

        // Children come after their parent's own content, both as drawings and as press targets.
        for (ObjectRef c : o.children())
            if (GameObject* child = m_world.get(c)) node(*child, layout, selectable, false);
    }

    // An id of 0 still registers a target, which lets a plain image block presses on what lies
    // below.
    void press(const Rect2D& px, uint64_t selectable, const GameObject& o) {
        m_screen.target(m_layer, {0, 0, px, false, selectable, selectable != 0, o.ref()});
    }

    void drawImage(const UiImage& image, Rect2D px, Color tint, uint64_t selectable, const UiLayout& layout) {
        const Color color = times(image.color, tint);
        if (!m_screen.painting()) {
            // nothing is drawn: the image only takes its presses
        } else if (image.sprite.empty()) {
            m_screen.quad(m_layer, {px.min, px.max, color});
        } else if (const SpriteHandle h = m_lib.find(image.sprite)) {
            const SpriteFrame f = m_screen.frame(h);
            Rect2D r = px;
            if (image.preserveAspect && f.size.x > 0 && f.size.y > 0) {
                const float k = std::min(px.size().x / f.size.x, px.size().y / f.size.y);
                const Vec2 half = f.size * k * 0.5f;
                r = {px.center() - half, px.center() + half};
            }
            const float ppp = m_scale * std::min(layout.scale.x, layout.scale.y);
            SpriteFrame shown = f;
            if (!image.sliced) shown.border = Vec4(0);
            drawSpriteQuads(m_screen, m_layer, shown, r, color, ppp);
        } else {
            m_screen.reportOnce(image.id(), "UiImage on '" + image.gameObject().name() + "': " + m_lib.whyMissing(image.sprite));
        }
        if (image.raycastTarget) press(px, selectable, image.gameObject());
    }

    void drawText(const UiText& text, Rect2D px, uint64_t selectable, const UiLayout& layout) {
        if (!text.text.empty() && m_screen.painting()) {
            std::vector<std::string> lines;
            size_t from = 0;
            for (size_t at; (at = text.text.find('\n', from)) != std::string::npos; from = at + 1)
                lines.push_back(text.text.substr(from, at - from));
            lines.push_back(text.text.substr(from));
            const float size = text.fontSize * m_scale * layout.scale.y;
            const float step = size * text.lineSpacing;
            const float total = step * float(lines.size() - 1) + size;
            const int a = int(text.alignment);
            const int column = a % 3, row = a / 3;
            const float top = row == 0 ? px.min.y : row == 1 ? px.center().y - total * 0.5f : px.max.y - total;
            const float x = column == 0 ? px.min.x : column == 1 ? px.center().x : px.max.x;
            const TextAlign align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
            for (size_t i = 0; i < lines.size(); ++i)
                m_screen.text(m_layer, {lines[i], {x, top + step * float(i)}, size, text.color, align,
                                        text.outline * m_scale * layout.scale.y, text.outlineColor});
        }
        if (text.raycastTarget) press(px, selectable, text.gameObject());
    }

    Screen2D& m_screen;
    const SpriteLibrary& m_lib;
    World& m_world;
    float m_scale;
    int m_layer;
};

struct RootCanvas {
    UiCanvas* canvas;
    size_t walk;
};

void findCanvases(World& world, GameObject& o, std::vector<ObjectRef>& out) {
    if (!o.activeInHierarchy() || o.pendingDestroy()) return;
    // A switched-off canvas hides everything under it, nested canvases included.
    if (o.getComponent<UiCanvas>()) {
        out.push_back(o.ref());
        return;
    }
    for (ObjectRef child : o.children())
        if (GameObject* g = world.get(child)) findCanvases(world, *g, out);
}

}  // namespace

void UiPainter::paint(Screen2D& screen) {
    World& world = screen.engine().world();
    if (m_world != &world || m_version != world.structureVersion()) {
        m_canvasObjects.clear();
        for (GameObject* root : world.roots()) findCanvases(world, *root, m_canvasObjects);
        m_world = &world;
        m_version = world.structureVersion();
    }
    std::vector<RootCanvas> canvases;
    for (ObjectRef ref : m_canvasObjects)
        if (UiCanvas* c = world.get(ref)->getComponent<UiCanvas>(); c->enabled()) canvases.push_back({c, canvases.size()});
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const RootCanvas& a, const RootCanvas& b) { return a.canvas->sortOrder < b.canvas->sortOrder; });
    for (const RootCanvas& rc : canvases) {
        if (!UiCamera::shows(*rc.canvas, rc.canvas->camera)) continue;
        CanvasPainting(screen, *rc.canvas).paintRoot(rc.canvas->gameObject());
    }
}

void addUiToolkit(Screen2D& screen) { screen.addPainter(std::make_unique<UiPainter>()); }

}  // namespace rw
