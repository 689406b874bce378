#pragma once
// The frame of the 2D toolkits. Each frame, after the components' late update, the painters (sprites, HUD
// markers, UI canvases) lay out what is visible, emit it into the Overlay2D layers and register hit targets
// in the same order; in the next frame's update the pointer input is routed against those targets, so a press
// lands on what the player saw.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/draw2d/draw_list_2d.hpp"
#include "platform/sprites/pointer_router.hpp"
#include "platform/sprites/screen_input.hpp"
#include "platform/sprites/screen_projection.hpp"
#include "platform/sprites/sprite_library.hpp"

namespace rw {

class Engine;
class Screen2D;

/// Overlay layer orders of the toolkits; UI canvases add their sort order to `ui`.
namespace screen_layers {
constexpr int markers = 50;
constexpr int sprites = 100;
constexpr int ui = 200;
constexpr int focus = 10000;
}  // namespace screen_layers

/// One toolkit's drawing: lays out and emits its part of the frame.
class ScreenPainter {
public:
    virtual ~ScreenPainter() = default;
    virtual void paint(Screen2D& screen) = 0;
};

class Screen2D : public EngineSystem {
public:
    /// Comes with the sprite, HUD marker and joystick painters; add the UI toolkit's with addUiToolkit().
    explicit Screen2D(Engine& engine);
    ~Screen2D() override;
    Engine& engine() const { return m_engine; }

    // What the app feeds each frame, before Engine::frame.
    void setScreenSize(Vec2 pixels);
    Vec2 screenSize() const { return m_screen; }
    /// This frame's pointers and focus moves; routed in update().
    void setInput(ScreenInput input) { m_input = std::move(input); }
    void setSceneProjection(const ScreenProjection& projection) { m_projection = projection; }
    const ScreenProjection& sceneProjection() const { return m_projection; }

    PointerRouter& pointers() { return m_router; }
    const PointerRouter& pointers() const { return m_router; }
    SpriteLibrary& sprites() const;
    void addPainter(std::unique_ptr<ScreenPainter> painter) { m_painters.push_back(std::move(painter)); }

    /// Off: the painters still lay out and register every hit target, but emit no drawing and no atlas is
    /// rasterised (headless runs, where nobody sees a picture).
    void setPainting(bool on) { m_painting = on; }
    bool painting() const { return m_painting; }

    // For painters, while painting.
    void quad(int layer, const Quad2D& q) {
        if (m_painting) overlay().layer(layer).quad(q);
    }
    void text(int layer, const Text2D& t) {
        if (m_painting) overlay().layer(layer).text(t);
    }
    /// The sprite as drawn: in its atlas when painting, else its size and borders alone.
    SpriteFrame frame(SpriteHandle sprite) const;
    void target(int layer, HitTarget t) {
        t.layer = layer;
        m_router.add(t);
    }
    /// A painter's complaint about a component (a broken sprite reference), logged the first time only:
    /// it would otherwise repeat every frame.
    void reportOnce(uint64_t component, const std::string& line);
    /// The Overlay2D service, or the screen's own when no renderer provides one (headless runs, tests): that
    /// one is cleared at every paint so it never grows.
    Overlay2D& overlay();

    void update(const Time&) override;
    void lateUpdate(const Time&) override;
    void sceneUnloading() override { m_router.reset(); }

private:
    void paintFocus();

    Engine& m_engine;
    Vec2 m_screen{1280, 720};
    ScreenInput m_input;
    ScreenProjection m_projection;
    PointerRouter m_router;
    std::vector<std::unique_ptr<ScreenPainter>> m_painters;
    Overlay2D m_ownOverlay;
    std::unordered_set<uint64_t> m_reported;  // components of this engine's world already complained about
    bool m_painting = true;
};

}  // namespace rw
