#pragma once
// Pictures described as shapes and rasterised from signed distances, so the same description gives clean
// anti-aliased edges at whatever size the screen needs. Every sprite, icon and panel of the game is one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/result.hpp"
#include "platform/draw2d/draw_list_2d.hpp"

namespace rw {

/// How a shape is painted: flat or a vertical gradient over the shape's height, filled or stroked.
struct Fill {
    Color top;
    Color bottom;
    float outline = 0;   ///< > 0: a stroke of this width (points) along the edge instead of a fill
    float blur = 0;      ///< soft edge width in points, for shadows and glows
    bool erase = false;  ///< cuts the shape out of what is already painted

    static Fill solid(Color c) { return {c, c}; }
    static Fill gradient(Color top, Color bottom) { return {top, bottom}; }
    static Fill cut() { return {Color{}, Color{}, 0, 0, true}; }
    Fill stroked(float width) const { Fill f = *this; f.outline = width; return f; }
    Fill blurred(float width) const { Fill f = *this; f.blur = width; return f; }
};

/// A list of shapes over a canvas of `size` points, y pointing down as on the screen. Later shapes paint over
/// earlier ones.
class VectorPicture {
public:
    explicit VectorPicture(Vec2 size) : m_size(size) {}
    Vec2 size() const { return m_size; }

    VectorPicture& rect(Vec2 min, Vec2 max, float cornerRadius, const Fill& fill);
    VectorPicture& circle(Vec2 center, float radius, const Fill& fill);
    VectorPicture& ring(Vec2 center, float radius, float width, const Fill& fill);
    VectorPicture& line(Vec2 a, Vec2 b, float width, const Fill& fill);
    /// An open stroke with round joints and caps.
    VectorPicture& polyline(std::vector<Vec2> points, float width, const Fill& fill);
    /// A filled outline (even-odd rule), closed automatically.
    VectorPicture& polygon(std::vector<Vec2> points, const Fill& fill);
    /// A stroked arc between two angles in degrees (0 = right, 90 = down).
    VectorPicture& arc(Vec2 center, float radius, float width, float fromDegrees, float toDegrees, const Fill& fill);
    /// Digits 0-9 drawn as strokes, centred on `center`, `height` points tall (level numbers need no font).
    VectorPicture& digits(const std::string& text, Vec2 center, float height, float width, const Fill& fill);
    /// `other` as one group, scaled by `scale` about its origin and then moved by `offset`. A group paints on
    /// its own layer first, so its cut-outs open holes in itself only.
    VectorPicture& add(const VectorPicture& other, Vec2 offset, float scale = 1);
    /// A copy with every shape painted `color` and softened by `blur` more points (shadows, silhouettes).
    VectorPicture recoloured(Color color, float blur = 0) const;

    /// Paints into the region of `image` starting at pixel (x, y), `scale` pixels per point. The region is
    /// ceil(size * scale) pixels and is overwritten; the rest of the image is left alone.
    void rasterize(Image2D& image, int x, int y, float scale) const;
    static int pixels(float points, float scale);
    /// Folds everything that decides the picture's pixels into `hash` (FNV-1a), for caches of rasterised art.
    void addToHash(uint64_t& hash) const;
    /// The same picture as a standalone SVG document `pixels` wide (desktop icons). Fails when it holds a
    /// cut-out or an outlined stroke, which SVG would paint differently.
    Result<std::string> svg(int pixels) const;

private:
    enum class Kind { Rect, Circle, Ring, Stroke, Polygon, Group };
    struct Shape {
        Kind kind = Kind::Rect;
        std::vector<Vec2> points;  // Rect: min, max; Circle/Ring: centre; Stroke/Polygon: the outline
        float radius = 0;          // corner radius, circle radius
        float width = 0;           // ring and stroke width
        Fill fill;
        std::shared_ptr<const std::vector<Shape>> group;  // Group: its shapes, already placed
    };
    static float distance(const Shape& s, Vec2 p);
    static void bounds(const Shape& s, Vec2& lo, Vec2& hi);
    static Shape placed(const Shape& s, Vec2 offset, float scale);
    static Shape recolour(const Shape& s, Color color, float blur);
    static void hashShapes(const std::vector<Shape>& shapes, uint64_t& hash);
    static void paint(const std::vector<Shape>& shapes, std::vector<Vec4>& px, int w, int h, float scale);
    struct SvgWriter;

    Vec2 m_size;
    std::vector<Shape> m_shapes;
};

}  // namespace rw
