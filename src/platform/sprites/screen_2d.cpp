#include "platform/sprites/screen_2d.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/sprites/hud_marker_painter.hpp"
#include "platform/sprites/sprite_library.hpp"
#include "platform/sprites/sprite_painter.hpp"

namespace rw {

Screen2D::Screen2D(Engine& engine) : m_engine(engine), m_router(engine.world()) {
    addPainter(std::make_unique<HudMarkerPainter>());
    addPainter(std::make_unique<SpritePainter>());
}

Screen2D::~Screen2D() = default;

void Screen2D::setScreenSize(Vec2 pixels) { m_screen = glm::max(pixels, Vec2(1)); }

void Screen2D::reportOnce(uint64_t component, const std::string& line) {
    if (m_reported.insert(component).second) log::error("{}", line);
}

SpriteLibrary& Screen2D::sprites() const { return spriteLibraryOf(m_engine); }

SpriteFrame Screen2D::frame(SpriteHandle sprite) const {
    if (m_painting) return sprites().frame(sprite);
    return sprite.collection->layoutFrame(sprite.index);
}

Overlay2D& Screen2D::overlay() {
    Overlay2D* provided = m_engine.service<Overlay2D>();
    return provided ? *provided : m_ownOverlay;
}

void Screen2D::update(const Time&) {
    // Input is taken once: a frame the app sends nothing for has no fingers down and presses nothing again.
    ScreenInput input;
    std::swap(input, m_input);
    m_router.dispatch(input);
}

void Screen2D::lateUpdate(const Time&) {
    if (!m_engine.service<Overlay2D>()) m_ownOverlay.clear();
    // Art drawn for a 720-pixel-high screen at scale 1; taller screens get sharper atlases.
    sprites().setRasterScale(m_screen.y / 720.f);
    m_router.beginFrame();
    m_router.setBounds({Vec2(0), m_screen});
    for (auto& p : m_painters) p->paint(*this);
    paintFocus();
}

void Screen2D::paintFocus() {
    if (!m_router.focusVisible()) return;
    const HitTarget* t = m_router.focusTarget();
    if (!t) return;
    // A ring of four bars just outside the focused widget.
    const float w = std::max(2.f, m_screen.y / 240.f), pad = w;
    const Rect2D r{t->rect.min - Vec2(pad), t->rect.max + Vec2(pad)};
    const Color c{1.f, 0.85f, 0.2f, 1.f};
    quad(screen_layers::focus, {{r.min.x - w, r.min.y - w}, {r.max.x + w, r.min.y}, c});
    quad(screen_layers::focus, {{r.min.x - w, r.max.y}, {r.max.x + w, r.max.y + w}, c});
    quad(screen_layers::focus, {{r.min.x - w, r.min.y}, {r.min.x, r.max.y}, c});
    quad(screen_layers::focus, {{r.max.x, r.min.y}, {r.max.x + w, r.max.y}, c});
}

}  // namespace rw
