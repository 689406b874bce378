/*
 * Works out where the listed markers appear on the screen. place() rebuilds the placement list
 * from scratch: a visible target gets its icon at the projected point, and one out of view gets a
 * pointer on the screen edge with the icon beside it. setHidden() only changes the marker's flag,
 * which the next place() reads.
 */
#include "platform/sprites/hud_marker_manager.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/sprites/hud_marker.hpp"
#include "platform/sprites/sprite_library.hpp"

namespace rw {

// A bad index, a vanished object and an object lacking the component all end in the same logged
// error and a null result.
HudMarker* HudMarkerManager::marker(int index) const {
    GameObject* o = index >= 0 && index < count() ? world().get(markers[size_t(index)]) : nullptr;
    HudMarker* m = o ? o->getComponent<HudMarker>() : nullptr;
    if (!m) log::error("HudMarkerManager on '{}': no marker {} (the list holds {})", gameObject().name(), index, count());
    return m;
}

bool HudMarkerManager::setHidden(int index, bool hidden) {
    HudMarker* m = marker(index);
    if (m) m->hide = hidden;
    return m != nullptr;
}

void HudMarkerManager::place(const ScreenProjection& projection, Vec2 screen) {
    // Cleared before the size check, so an empty viewport leaves no old placements behind.
    m_placements.clear();
    const Vec2 vp = projection.viewport;
    if (vp.x <= 0 || vp.y <= 0) return;
    // Sizes are given for a screen 720 high; at 1080 they grow by 1.5. The cap at a quarter of the
    // shorter side keeps `lo` below `hi` in a tiny viewport.
    const float k = screen.y / 720.f;
    const float margin = std::min(edgeMargin * k, std::min(vp.x, vp.y) * 0.25f);
    const Vec2 center = vp * 0.5f, lo(margin), hi = vp - Vec2(margin);
    for (int i = 0; i < count(); ++i) {
        const GameObject* o = world().get(markers[size_t(i)]);
        const HudMarker* m = o ? o->getComponent<HudMarker>() : nullptr;
        if (!m || m->hide || !m->isActiveAndEnabled()) continue;
        const ScreenProjection::Point p = projection.project(o->position() + m->offset);
        MarkerPlacement out;
        out.index = i;
        out.onScreen = p.onScreen;
        if (p.onScreen) {
            out.icon = glm::clamp(p.pixel, lo, hi);
        } else {
            Vec2 dir = p.pixel - center;
            // Straight behind the camera there is no side to point to; point down, "turn around".
            if (glm::length(dir) < 1e-3f) dir = Vec2(0, 1);
            const Vec2 half = center - Vec2(margin);
            // Scales `dir` until it meets the nearer edge of the inset box. With half = (580, 300)
            // and dir = (1160, 200), t is min(0.5, 1.5) = 0.5, an offset of (580, 100). The 1e30
            // stands in for an axis that is never reached.
            const float t = std::min(std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f,
                                     std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f);
            // The pointer sits on the edge and the icon just inside it, so both stay whole on the screen.
            const Vec2 unit = glm::normalize(dir);
            out.pointerAt = center + dir * t;
            out.icon = out.pointerAt - unit * (iconSize * k * 0.8f);
            const float step = 6.2831853f / 16.f;
            // Rounds to the nearest of 16 directions, 0 being right and 4 down. Straight up gives
            // -4, which the added 16 turns into 12.
            out.pointer = (int(std::lround(std::atan2(unit.y, unit.x) / step)) % 16 + 16) % 16;
        }
        m_placements.push_back(out);
    }
}

void HudMarkerManager::describe(TypeBuilder<HudMarkerManager>& t) {
    t.field("markers", &HudMarkerManager::markers)
        .field("iconSize", &HudMarkerManager::iconSize)
        .field("edgeMargin", &HudMarkerManager::edgeMargin)
        .field("pointerSprite", &HudMarkerManager::pointerSprite);
    t.method("hideMarker", &HudMarkerManager::hideMarker).method("showMarker", &HudMarkerManager::showMarker);
    t.check([](const HudMarkerManager& mm, ContractReport& r) {
        for (size_t i = 0; i < mm.markers.size(); ++i) {
            const GameObject* o = mm.world().get(mm.markers[i]);
            if (!o) r.breach("markers[" + std::to_string(i) + "] is not set");
            else if (!o->getComponent<HudMarker>())
                r.breach("markers[" + std::to_string(i) + "]: '" + o->name() + "' has no HudMarker");
        }
        const SpriteLibrary& lib = spriteLibraryOf(mm.engine());
        for (int d = 0; d < 16; ++d) {
            const std::string why = lib.whyMissing(mm.pointerSprite + "_" + std::to_string(d));
            if (!why.empty()) {
                r.breach("pointerSprite: " + why);
                // One missing pointer picture is enough; a wrong base name would otherwise report
                // 16 breaches.
                break;
            }
        }
    });
}

}  // namespace rw
