#pragma once
// Flat pictures made of filled polygons and circles, written out as SVG text or drawn into RGBA pixels by
// the same description, so the vector and the bitmap forms of a picture can never drift apart.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace rw {

/// 0xRRGGBBAA
using Rgba = uint32_t;

class VectorPicture {
public:
    /// Coordinates run from (0, 0) at the top left to (viewSize, viewSize).
    explicit VectorPicture(float viewSize) : m_viewSize(viewSize) {}

    /// A polygon filled by the even-odd rule; later shapes cover earlier ones.
    void polygon(std::vector<Vec2> points, Rgba colour);
    void circle(Vec2 centre, float radius, Rgba colour);
    /// A rectangle with rounded corners: `top` radius on the two top corners, `bottom` on the two bottom ones.
    void roundedRect(Vec2 topLeft, Vec2 size, float top, float bottom, Rgba colour);

    float viewSize() const { return m_viewSize; }
    /// A standalone SVG document of `pixels` x `pixels`.
    std::string svg(int pixels) const;
    /// `pixels` x `pixels` straight-alpha RGBA, top row first, each pixel averaged over 4 x 4 samples.
    std::vector<uint8_t> rasterise(int pixels) const;

private:
    struct Shape {
        std::vector<Vec2> points;  ///< empty for a circle
        Vec2 centre{0};
        float radius = 0;
        Rgba colour = 0;
        bool covers(Vec2 p) const;
    };
    float m_viewSize;
    std::vector<Shape> m_shapes;
};

}  // namespace rw
