#pragma once
// Draws the world through its active cameras, then the 2D overlay, into the current GL framebuffer.
// Needs a current OpenGL ES 3.0 context (see Window); drawing reads the scene and changes nothing in it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/result.hpp"
#include "platform/core/world.hpp"
#include "platform/draw2d/draw_list_2d.hpp"

namespace rw {

struct RenderStats {
    int drawCalls = 0;  ///< every draw of the frame: shadow, meshes, sky, particles, text, overlay
    int batches = 0;    ///< instanced mesh batches of the frame's scene
    int instances = 0;  ///< mesh sub-parts drawn in the colour pass, every camera; those out of view are not
    int triangles = 0;  ///< mesh triangles of the colour pass, every camera
    int cameras = 0;
};

/// What the renderer holds on the GPU, for checking that drawing the same screen again creates nothing new.
struct RenderLiveObjects {
    int textures = 0;      ///< library textures, pictures and font atlases, plus the shadow map
    int meshes = 0;        ///< meshes with a GPU copy
    int framesInFlight = 0;  ///< frames issued and not yet known to be finished by the GPU
    bool operator==(const RenderLiveObjects&) const = default;
};

class Renderer {
public:
    /// Loads the fonts and builds the 2D programs; fails with a one-line reason when either fails. The scene's
    /// programs are compiled the first time a frame draws with them.
    static Result<std::unique_ptr<Renderer>> create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// One frame at `width` x `height` pixels. The overlay's layers are drawn over the scene and cleared.
    /// Waits first for the GPU to finish the frame before, so at most one frame is queued behind the one being
    /// issued: a driver that draws on other threads (Mesa's CPU rasteriser) would otherwise queue frames, and
    /// their memory, without bound when nothing else waits (an offscreen surface's swap does not).
    void render(const World& world, int width, int height, Overlay2D* overlay = nullptr);
    const RenderStats& stats() const;
    RenderLiveObjects liveObjects() const;
    /// Waits until the GPU has finished every draw issued so far (for timing).
    void finish() const;
    /// The framebuffer's pixels, RGBA, top row first.
    std::vector<uint8_t> readPixels(int width, int height) const;

    int shadowMapSize = 1024;  ///< texels per side; 1024 keeps the CPU renderer at full frame rate

private:
    Renderer();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

/// Lets the overlay's text measurement use the renderer's font (the regular DejaVu face).
void installTextMeasure(Overlay2D& overlay);

}  // namespace rw
