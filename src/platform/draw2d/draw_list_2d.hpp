#pragma once
// Screen-space drawing handed from the UI and sprite toolkits (and ad overlays) to the renderer: filled and
// textured quads and text runs, in pixels from the top-left corner, drawn in the order given.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace rw {

/// An RGBA8 picture made in code (sprites, icons, panels), uploaded once by the renderer and cached by id.
struct Image2D {
    uint64_t id = 0;  ///< unique per distinct picture; 0 = none
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  ///< width * height * 4 bytes, top row first
};

enum class TextAlign { Left, Center, Right };

struct Quad2D {
    Vec2 min{0}, max{0};           ///< pixel rectangle
    Color color;                   ///< multiplies the image (or fills when there is none)
    const Image2D* image = nullptr;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
};

struct Text2D {
    std::string utf8;
    Vec2 anchor{0};  ///< top-left for Left, top-centre for Center, top-right for Right
    float pixelSize = 16;
    Color color;
    TextAlign align = TextAlign::Left;
    float outline = 0;  ///< outline width in pixels, 0 for none
    Color outlineColor{0, 0, 0, 1};
};

struct DrawItem2D {
    enum class Kind { Quad, Text } kind = Kind::Quad;
    Quad2D quad;
    Text2D text;
};

/// One layer of 2D drawing for a frame; layers draw in ascending `order` over the 3D scene.
struct DrawList2D {
    int order = 0;
    std::vector<DrawItem2D> items;

    void quad(const Quad2D& q) { items.push_back({DrawItem2D::Kind::Quad, q, {}}); }
    void text(const Text2D& t) { items.push_back({DrawItem2D::Kind::Text, {}, t}); }
};

/// Where toolkits put their layers each frame; the renderer draws and clears it. Provided as an engine service.
class Overlay2D {
public:
    DrawList2D& layer(int order) {
        for (auto& l : m_layers)
            if (l.order == order) return l;
        m_layers.push_back({order, {}});
        return m_layers.back();
    }
    std::vector<DrawList2D>& layers() { return m_layers; }
    void clear() { m_layers.clear(); }
    /// Text measurement, installed by the renderer (it owns the fonts); a rough estimate until then.
    float (*measureText)(const std::string& utf8, float pixelSize) = [](const std::string& s, float px) {
        return float(s.size()) * px * 0.55f;
    };

private:
    std::vector<DrawList2D> m_layers;
};

}  // namespace rw
