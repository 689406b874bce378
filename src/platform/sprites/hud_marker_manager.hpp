#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/sprites/screen_projection.hpp"

namespace rw {

class HudMarker;

/// Where a marker was drawn this frame.
struct MarkerPlacement {
    int index = 0;
    Vec2 icon{0};           ///< icon centre, pixels
    bool onScreen = false;  ///< false: clamped to the screen edge with a pointer towards the object
    int pointer = -1;       ///< pointer direction 0..15 (0 = right, 4 = down), -1 when on screen
    Vec2 pointerAt{0};      ///< pointer centre on the edge, pixels; the icon sits just inside it
};

/// The HUD marker manager: a list of markers addressed by index, each following its object across the screen
/// and sitting on the screen edge with a pointer while the object is out of view. Disabling the component
/// takes every marker off the screen; a marker's own `hide` flag takes off just that one.
class HudMarkerManager : public Component {
    RW_COMPONENT(HudMarkerManager)
public:
    std::vector<ObjectRef> markers;  ///< objects carrying a HudMarker, in index order
    float iconSize = 44;             ///< pixels on a 720-pixel-high screen
    float edgeMargin = 40;           ///< distance kept from the screen edge, same units
    std::string pointerSprite = "markers/pointer";  ///< directions are "<name>_0" .. "<name>_15"

    int count() const { return int(markers.size()); }
    /// The marker at `index`, null (and an error line) when there is none.
    HudMarker* marker(int index) const;
    /// Sets or clears the marker's hide flag; false when there is no such marker.
    bool setHidden(int index, bool hidden);
    /// The same, callable by name from buttons in a scene (the button's argument is the index).
    void hideMarker(int index) { setHidden(index, true); }
    void showMarker(int index) { setHidden(index, false); }

    /// Lays the markers out for this camera and screen (the painter calls it each frame).
    void place(const ScreenProjection& projection, Vec2 screen);
    const std::vector<MarkerPlacement>& placements() const { return m_placements; }

    void onDisable() override { m_placements.clear(); }
    static void describe(TypeBuilder<HudMarkerManager>& t);

private:
    std::vector<MarkerPlacement> m_placements;
};

}  // namespace rw
