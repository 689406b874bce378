/*
 * Collects filled shapes in a list whose order is the drawing order, then walks that list to write
 * SVG elements or to fill a pixel buffer. Polygons and rounded rectangles are stored as point
 * lists, and an empty list marks a circle, which both outputs and the hit test rely on.
 * Rasterising asks each shape whether it covers a sample point and blends the colours of those
 * that do.
 */
#include "platform/vector_art/vector_picture.hpp"

#include <cmath>
#include <cstdio>

namespace rw {

namespace {
constexpr int kSamples = 4;  // per pixel side: 16 samples smooth the edges of a 48 px icon well enough

// The shift picks the byte of 0xRRGGBBAA: 24 red, 16 green, 8 blue, 0 alpha.
float channel(Rgba c, int shift) { return float((c >> shift) & 0xff) / 255.f; }

std::string hexColour(Rgba c) {
    // Exactly fits '#', six digits and the terminator; the shift below drops alpha, which leaves
    // at most 24 bits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", unsigned(c >> 8));
    return buf;
}

std::string number(float v) {
    char buf[32];
    // Two decimals always leave a point in the text, so stripping zeros cannot eat into the whole
    // part: 100.00 becomes 100 and 0.50 becomes 0.5.
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string opacity(Rgba c) {
    // Fully opaque colours need no attribute; alpha 0x80 gives 128 / 255, written as 0.5.
    const unsigned a = c & 0xff;
    return a == 0xff ? std::string() : " fill-opacity=\"" + number(float(a) / 255.f) + "\"";
}
}  // namespace

void VectorPicture::polygon(std::vector<Vec2> points, Rgba colour) {
    Shape s;
    s.points = std::move(points);
    s.colour = colour;
    m_shapes.push_back(std::move(s));
}

void VectorPicture::circle(Vec2 centre, float radius, Rgba colour) {
    Shape s;
    s.centre = centre;
    s.radius = radius;
    s.colour = colour;
    m_shapes.push_back(std::move(s));
}

void VectorPicture::roundedRect(Vec2 topLeft, Vec2 size, float top, float bottom, Rgba colour) {
    // Each corner's arc as a quarter of 12 steps: finer than a pixel at 256 px.
    std::vector<Vec2> points;
    // Clockwise on screen from the top right; the radii and inward directions below must keep this
    // order, as must the start angles.
    const Vec2 corners[4] = {topLeft + Vec2(size.x, 0), topLeft + size, topLeft + Vec2(0, size.y), topLeft};
    const float radii[4] = {top, bottom, bottom, top};
    const Vec2 inward[4] = {Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1)};
    constexpr float kQuarter = 1.5707964f;
    for (int c = 0; c < 4; ++c) {
        // A square corner needs one point; an arc of radius 0 would repeat it 13 times.
        if (radii[c] <= 0) {
            points.push_back(corners[c]);
            continue;
        }
        const Vec2 centre = corners[c] + inward[c] * radii[c];
        // With y pointing down, corner 0 sweeps from -90 degrees (up) to 0 (right), and each next
        // corner starts where the last one ended, so the outline closes without crossing itself.
        const float start = -kQuarter + float(c) * kQuarter;  // top right starts pointing up
        for (int i = 0; i <= 12; ++i) {
            const float a = start + kQuarter * float(i) / 12.f;
            points.push_back(centre + Vec2(std::cos(a), std::sin(a)) * radii[c]);
        }
    }
    polygon(std::move(points), colour);
}

bool VectorPicture::Shape::covers(Vec2 p) const {
    if (points.empty()) {
        const Vec2 d = p - centre;
        return d.x * d.x + d.y * d.y <= radius * radius;
    }
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i], b = points[j];
        // Counts the edges crossed to the right of p; an odd count is inside. Comparing both ends
        // with the same strict test counts a shared vertex once and skips horizontal edges, so the
        // division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

std::string VectorPicture::svg(int pixels) const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(pixels) + "\" height=\"" + std::to_string(pixels) + "\" viewBox=\"0 0 " +
                      number(m_viewSize) + " " + number(m_viewSize) + "\">\n";
    for (const Shape& s : m_shapes) {
        if (s.points.empty()) {
            out += "  <circle cx=\"" + number(s.centre.x) + "\" cy=\"" + number(s.centre.y) + "\" r=\"" +
                   number(s.radius) + "\" fill=\"" + hexColour(s.colour) + "\"" + opacity(s.colour) + "/>\n";
            continue;
        }
        out += "  <polygon points=\"";
        for (size_t i = 0; i < s.points.size(); ++i)
            out += (i ? " " : "") + number(s.points[i].x) + "," + number(s.points[i].y);
        out += "\" fill=\"" + hexColour(s.colour) + "\"" + opacity(s.colour) + "/>\n";
    }
    return out + "</svg>\n";
}

std::vector<uint8_t> VectorPicture::rasterise(int pixels) const {
    std::vector<uint8_t> rgba(size_t(pixels) * size_t(pixels) * 4, 0);
    const float scale = m_viewSize / float(pixels);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            // Premultiplied sums over the samples, each sample composited front to back in drawing order.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid, at 0.125, 0.375, 0.625 and 0.875
                    // of the pixel, scaled to view units.
                    const Vec2 p((float(x) + (float(sx) + 0.5f) / kSamples) * scale,
                                 (float(y) + (float(sy) + 0.5f) / kSamples) * scale);
                    float pr = 0, pg = 0, pb = 0, pa = 0;
                    for (const Shape& s : m_shapes) {
                        if (!s.covers(p)) continue;
                        const float sa = channel(s.colour, 0);
                        // The new shape goes over what is already there, so an opaque one replaces
                        // it entirely.
                        pr = channel(s.colour, 24) * sa + pr * (1 - sa);
                        pg = channel(s.colour, 16) * sa + pg * (1 - sa);
                        pb = channel(s.colour, 8) * sa + pb * (1 - sa);
                        pa = sa + pa * (1 - sa);
                    }
                    r += pr, g += pg, b += pb, a += pa;
                }
            }
            uint8_t* px = &rgba[(size_t(y) * size_t(pixels) + size_t(x)) * 4];
            // Nothing covers this pixel: it stays transparent black, and the divisions by a are
            // avoided.
            if (a <= 0) continue;
            auto byte = [](float v) { return uint8_t(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255.f)); };
            // Dividing by summed alpha undoes the premultiplying, so edge pixels keep the shape's
            // full colour. Opaque red on 4 of 16 samples gives red 4 / 4 = 255 and alpha 4 / 16 =
            // 64.
            px[0] = byte(r / a);
            px[1] = byte(g / a);
            px[2] = byte(b / a);
            px[3] = byte(a / float(kSamples * kSamples));
        }
    }
    return rgba;
}

}  // namespace rw
