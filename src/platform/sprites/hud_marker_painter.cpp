/*
 * Draws the icons and edge pointers of HUD markers. On each paint it walks the objects that carry
 * a marker manager, has each enabled manager lay out its markers for the current camera and
 * screen, then turns the resulting placements into quads on the marker layer.
 */
#include "platform/sprites/hud_marker_painter.hpp"

#include "platform/core/engine.hpp"
#include "platform/sprites/active_walk.hpp"
#include "platform/sprites/hud_marker.hpp"
#include "platform/sprites/hud_marker_manager.hpp"
#include "platform/sprites/sprite_library.hpp"

namespace rw {
namespace {

// Scales by height and lets the width follow: a 128 x 64 sprite at height 44 becomes 88 x 44.
void drawCentred(Screen2D& screen, const SpriteLibrary& lib, const std::string& path, Vec2 at, float height, Color c) {
    const SpriteHandle h = lib.find(path);
    if (!h) return;  // the scene check names it; a missing icon must not stop the others
    const Vec2 size = h.size() * (height / h.size().y);
    const SpriteFrame f = screen.frame(h);
    screen.quad(screen_layers::markers, {at - size * 0.5f, at + size * 0.5f, c, f.image, f.uvMin, f.uvMax});
}

}  // namespace

void HudMarkerPainter::paint(Screen2D& screen) {
    const SpriteLibrary& lib = screen.sprites();
    const auto& visits =
        m_walk.visits(screen.engine().world(), [](const GameObject& o) { return o.getComponent<HudMarkerManager>(); });
    for (const ActiveWalkCache::Visit& v : visits) {
        auto* manager = v.object->getComponent<HudMarkerManager>();
        if (!manager->enabled()) continue;
        manager->place(screen.sceneProjection(), screen.screenSize());
        if (!screen.painting()) continue;  // placed, as the game may ask where; nothing to draw, nothing to press
        // Sizes are given for a 720-pixel-high screen, so an iconSize of 44 becomes 66 pixels at
        // 1080.
        const float size = manager->iconSize * screen.screenSize().y / 720.f;
        for (const MarkerPlacement& p : manager->placements()) {
            const HudMarker* m = manager->marker(p.index);
            if (!m) continue;
            drawCentred(screen, lib, m->icon, p.icon, size, m->color);
            // Pointer is -1 for a marker on screen; direction 4 picks "markers/pointer_4" with the
            // default name.
            if (p.pointer >= 0)
                drawCentred(screen, lib, manager->pointerSprite + "_" + std::to_string(p.pointer), p.pointerAt,
                            size * 0.6f, m->color);
        }
    }
}

}  // namespace rw
