/*
 * Collects shapes measured in points and turns them into pixels by asking, for each pixel near an
 * edge, how far it lies from the shape. The drawing calls append to one list, and add() nests
 * another picture as a group whose shapes are already scaled and moved. rasterize() has paint()
 * work through the list in order on a premultiplied float buffer, with bounds() limiting the area
 * and distance() giving the coverage, and then writes straight 8-bit RGBA. A new shape field that
 * affects pixels must also be handled in placed() if it is a length, and in hashShapes().
 */
#include "platform/sprites/vector_picture.hpp"

#include <algorithm>
#include <cmath>

namespace rw {
namespace {

// Projects p onto the line and clamps to the ends: for (0, 0)-(10, 0) and p (13, 4), t is 1.3,
// clamped to 1, and the distance is 5. A segment of zero length would divide by zero, so it counts
// as its first point.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return glm::length(p - (a + ab * t));
}

// Stroke glyphs in a box one unit tall and 0.6 wide (x 0..1 of the width, y 0..1 down), one list per stroke.
using Glyph = std::vector<std::vector<Vec2>>;
// The table is built on the first call and kept, so the returned reference stays valid. Other
// characters get an empty glyph.
const Glyph& digitGlyph(char c) {
    static const std::vector<Glyph> glyphs = [] {
        std::vector<Glyph> g(10);
        g[0] = {{{0.5f, 0}, {0.9f, 0.12f}, {1, 0.5f}, {0.9f, 0.88f}, {0.5f, 1}, {0.1f, 0.88f}, {0, 0.5f}, {0.1f, 0.12f}, {0.5f, 0}}};
        g[1] = {{{0.2f, 0.22f}, {0.6f, 0}, {0.6f, 1}}, {{0.2f, 1}, {1, 1}}};
        g[2] = {{{0.03f, 0.24f}, {0.28f, 0.02f}, {0.7f, 0.02f}, {0.95f, 0.24f}, {0.9f, 0.45f}, {0.03f, 1}, {1, 1}}};
        g[3] = {{{0.03f, 0.12f}, {0.35f, 0}, {0.75f, 0.02f}, {0.95f, 0.22f}, {0.8f, 0.42f}, {0.42f, 0.48f}},
                {{0.42f, 0.48f}, {0.85f, 0.55f}, {1, 0.76f}, {0.8f, 0.97f}, {0.4f, 1}, {0.02f, 0.88f}}};
        g[4] = {{{0.75f, 1}, {0.75f, 0}, {0, 0.7f}, {1, 0.7f}}};
        g[5] = {{{0.95f, 0}, {0.15f, 0}, {0.08f, 0.45f}, {0.5f, 0.38f}, {0.9f, 0.5f}, {1, 0.72f}, {0.85f, 0.95f}, {0.45f, 1}, {0.03f, 0.9f}}};
        g[6] = {{{0.88f, 0.05f}, {0.5f, 0}, {0.15f, 0.15f}, {0, 0.55f}, {0.1f, 0.9f}, {0.5f, 1}, {0.9f, 0.9f}, {1, 0.68f}, {0.85f, 0.48f}, {0.5f, 0.42f}, {0.15f, 0.5f}, {0.02f, 0.62f}}};
        g[7] = {{{0, 0}, {1, 0}, {0.35f, 1}}};
        g[8] = {{{0.5f, 0}, {0.85f, 0.08f}, {0.9f, 0.25f}, {0.75f, 0.42f}, {0.5f, 0.47f}, {0.25f, 0.42f}, {0.1f, 0.25f}, {0.15f, 0.08f}, {0.5f, 0}},
                {{0.5f, 0.47f}, {0.85f, 0.55f}, {1, 0.75f}, {0.85f, 0.95f}, {0.5f, 1}, {0.15f, 0.95f}, {0, 0.75f}, {0.15f, 0.55f}, {0.5f, 0.47f}}};
        for (const auto& stroke : g[6]) {  // 9 is 6 turned half a turn
            std::vector<Vec2> turned;
            for (Vec2 p : stroke) turned.push_back({1 - p.x, 1 - p.y});
            g[9].push_back(turned);
        }
        return g;
    }();
    static const Glyph none;
    return c >= '0' && c <= '9' ? glyphs[size_t(c - '0')] : none;
}

}  // namespace

// The small slack keeps float noise from adding a pixel: 15.0004 gives 15, while 15.2 gives 16.
// Even a zero size gives one pixel.
int VectorPicture::pixels(float points, float scale) { return std::max(1, int(std::ceil(points * scale - 1e-3f))); }

// The corners may come in either order, since distance() and bounds() both sort them out.
VectorPicture& VectorPicture::rect(Vec2 min, Vec2 max, float cornerRadius, const Fill& fill) {
    m_shapes.push_back({Kind::Rect, {min, max}, cornerRadius, 0, fill});
    return *this;
}

VectorPicture& VectorPicture::circle(Vec2 center, float radius, const Fill& fill) {
    m_shapes.push_back({Kind::Circle, {center}, radius, 0, fill});
    return *this;
}

// The width straddles the radius: radius 10 and width 4 cover distances 8 to 12 from the centre.
VectorPicture& VectorPicture::ring(Vec2 center, float radius, float width, const Fill& fill) {
    m_shapes.push_back({Kind::Ring, {center}, radius, width, fill});
    return *this;
}

VectorPicture& VectorPicture::line(Vec2 a, Vec2 b, float width, const Fill& fill) { return polyline({a, b}, width, fill); }

// A single point becomes a segment of zero length, painted as a round dot `width` across. An empty
// list adds nothing, as distance() reads the first point of a stroke unconditionally.
VectorPicture& VectorPicture::polyline(std::vector<Vec2> points, float width, const Fill& fill) {
    if (points.size() == 1) points.push_back(points[0]);
    if (!points.empty()) m_shapes.push_back({Kind::Stroke, std::move(points), 0, width, fill});
    return *this;
}

VectorPicture& VectorPicture::polygon(std::vector<Vec2> points, const Fill& fill) {
    if (points.size() >= 3) m_shapes.push_back({Kind::Polygon, std::move(points), 0, 0, fill});
    return *this;
}

VectorPicture& VectorPicture::arc(Vec2 center, float radius, float width, float fromDegrees, float toDegrees,
                                  const Fill& fill) {
    // One segment per 6 degrees, at least two: 90 degrees give 15 segments and 16 points, 10
    // degrees give 2.
    const int steps = std::max(2, int(std::abs(toDegrees - fromDegrees) / 6.f));
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(fromDegrees + (toDegrees - fromDegrees) * float(i) / float(steps));
        pts.push_back(center + Vec2(std::cos(a), std::sin(a)) * radius);
    }
    return polyline(std::move(pts), width, fill);
}

VectorPicture& VectorPicture::digits(const std::string& text, Vec2 center, float height, float width,
                                     const Fill& fill) {
    const float glyphW = height * 0.6f, gap = height * 0.22f;
    // There is one gap fewer than glyphs: at height 10, "12" is 6 + 2.2 + 6 = 14.2 wide and starts
    // 7.1 left of the centre. The empty text is handled apart because size() - 1 would wrap round.
    const float total = float(text.size()) * glyphW + float(text.empty() ? 0 : text.size() - 1) * gap;
    float x = center.x - total * 0.5f;
    const float y = center.y - height * 0.5f;
    for (char c : text) {
        for (const auto& stroke : digitGlyph(c)) {
            std::vector<Vec2> pts;
            for (Vec2 p : stroke) pts.push_back({x + p.x * glyphW, y + p.y * height});
            polyline(std::move(pts), width, fill);
        }
        // Characters without a glyph advance too, leaving a blank of one digit's width.
        x += glyphW + gap;
    }
    return *this;
}

// Scales first, then moves: (4, 2) at scale 2 and offset (10, 0) lands on (18, 4). Lengths such as
// widths and blur scale as well, or strokes would look too thick in a reduced copy.
VectorPicture::Shape VectorPicture::placed(const Shape& src, Vec2 offset, float scale) {
    Shape s = src;
    for (Vec2& p : s.points) p = p * scale + offset;
    s.radius *= scale;
    s.width *= scale;
    s.fill.outline *= scale;
    s.fill.blur *= scale;
    // Copies of a shape share their group, so the moved shapes go into a new list and the source
    // picture is left as it was.
    if (s.group) {
        auto inner = std::make_shared<std::vector<Shape>>();
        for (const Shape& g : *s.group) inner->push_back(placed(g, offset, scale));
        s.group = std::move(inner);
    }
    return s;
}

// Cut-outs are left alone, so a silhouette keeps its holes. Other shapes lose their gradient and
// alpha to `color`, and the blur adds to what they had.
VectorPicture::Shape VectorPicture::recolour(const Shape& src, Color color, float blur) {
    Shape s = src;
    if (s.group) {
        auto inner = std::make_shared<std::vector<Shape>>();
        for (const Shape& g : *s.group) inner->push_back(recolour(g, color, blur));
        s.group = std::move(inner);
    } else if (!s.fill.erase) {
        s.fill.top = s.fill.bottom = color;
        s.fill.blur += blur;
    }
    return s;
}

// The shapes are copied before the group is appended, so a picture can be added to itself, and
// later changes to `other` do not show here.
VectorPicture& VectorPicture::add(const VectorPicture& other, Vec2 offset, float scale) {
    auto inner = std::make_shared<std::vector<Shape>>();
    for (const Shape& s : other.m_shapes) inner->push_back(placed(s, offset, scale));
    Shape g;
    g.kind = Kind::Group;
    g.group = std::move(inner);
    m_shapes.push_back(std::move(g));
    return *this;
}

namespace {
void hashBytes(uint64_t& h, const void* data, size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
}
// Hashes the bytes as they lie in memory, so T must have no padding: those bytes can differ
// between equal values.
template <class T>
void hashValue(uint64_t& h, const T& v) {
    hashBytes(h, &v, sizeof v);
}
void hashColor(uint64_t& h, const Color& c) {
    for (float f : {c.r, c.g, c.b, c.a}) hashValue(h, f);
}
}  // namespace

// Counts go in ahead of the elements, so that moving a point or shape from one list to the next
// changes what is hashed. The order of the fields is part of the result.
void VectorPicture::hashShapes(const std::vector<Shape>& shapes, uint64_t& h) {
    hashValue(h, shapes.size());
    for (const Shape& s : shapes) {
        hashValue(h, int(s.kind));
        hashValue(h, s.points.size());
        for (const Vec2& p : s.points) hashValue(h, p);
        hashValue(h, s.radius);
        hashValue(h, s.width);
        hashColor(h, s.fill.top);
        hashColor(h, s.fill.bottom);
        hashValue(h, s.fill.outline);
        hashValue(h, s.fill.blur);
        hashValue(h, s.fill.erase);
        if (s.group) hashShapes(*s.group, h);
    }
}

// Continues from the value passed in, so several pictures can be folded into one hash. The raster
// scale is not included; a cache holding several scales has to tell them apart itself.
void VectorPicture::addToHash(uint64_t& hash) const {
    hashValue(hash, m_size);
    hashShapes(m_shapes, hash);
}

// The canvas keeps its size, so blur that spreads past its edge is cut off when rasterised.
VectorPicture VectorPicture::recoloured(Color color, float blur) const {
    VectorPicture out(m_size);
    for (const Shape& s : m_shapes) out.m_shapes.push_back(recolour(s, color, blur));
    return out;
}

// Signed distance in points from p to the shape's edge, negative inside. Outline and blur are not
// applied here; paint() adds them.
float VectorPicture::distance(const Shape& s, Vec2 p) {
    switch (s.kind) {
        case Kind::Rect: {
            const Vec2 c = (s.points[0] + s.points[1]) * 0.5f;
            const Vec2 half = glm::abs(s.points[1] - s.points[0]) * 0.5f;
            // Limits the radius to half the shorter side: 100 on a 20 x 10 rectangle becomes 5,
            // which rounds the short ends fully.
            const float r = std::min(s.radius, std::min(half.x, half.y));
            // Folds p into one quadrant and measures from the rectangle shrunk by the radius. With
            // half size (10, 5), radius 2 and p at (11, 7) from the centre, q is (3, 4) and the
            // result 5 - 2 = 3. At the centre q is (-8, -3), which gives -5, the way to the
            // nearest side.
            const Vec2 q = glm::abs(p - c) - (half - Vec2(r));
            return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - r;
        }
        case Kind::Circle: return glm::length(p - s.points[0]) - s.radius;
        case Kind::Ring: return std::abs(glm::length(p - s.points[0]) - s.radius) - s.width * 0.5f;
        case Kind::Stroke: {
            // Starts from the first point alone, then takes the nearest segment; using the minimum
            // is what rounds the joints and caps.
            float d = segmentDistance(p, s.points[0], s.points[0]);
            for (size_t i = 1; i < s.points.size(); ++i) d = std::min(d, segmentDistance(p, s.points[i - 1], s.points[i]));
            return d - s.width * 0.5f;
        }
        // Far from everything; paint() handles groups before it measures any distance.
        case Kind::Group: return 1e30f;
        case Kind::Polygon: {
            float d = 1e30f;
            bool inside = false;
            const size_t n = s.points.size();
            // j trails i and starts at the last point, so the closing edge is included.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vec2 a = s.points[i], b = s.points[j];
                d = std::min(d, segmentDistance(p, a, b));
                // Counts the edges crossed by a ray going right from p; an odd count means inside.
                // Comparing with > on both ends counts a vertex level with p once, and skips
                // horizontal edges, so the division never meets a zero height.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -d : d;
        }
    }
    return 1e30f;
}

// Covers the shape with its stroke or outline, but not its blur, which paint() adds as `soft`.
void VectorPicture::bounds(const Shape& s, Vec2& lo, Vec2& hi) {
    lo = Vec2(1e30f);
    hi = Vec2(-1e30f);
    for (Vec2 p : s.points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    float grow = s.fill.outline * 0.5f;
    if (s.kind == Kind::Circle) grow += s.radius;
    if (s.kind == Kind::Ring) grow += s.radius + s.width * 0.5f;
    if (s.kind == Kind::Stroke) grow += s.width * 0.5f;
    lo -= Vec2(grow);
    hi += Vec2(grow);
}

void VectorPicture::paint(const std::vector<Shape>& shapes, std::vector<Vec4>& px, int w, int h, float scale) {
    for (const Shape& s : shapes) {
        if (s.kind == Kind::Group) {
            // The group starts on an empty layer of the full canvas, so its cut-outs cannot touch
            // what lies below. Each level of nesting costs another buffer of that size.
            std::vector<Vec4> layer(px.size(), Vec4(0));
            paint(*s.group, layer, w, h, scale);
            for (size_t i = 0; i < px.size(); ++i) px[i] = layer[i] + px[i] * (1.f - layer[i].a);
            continue;
        }
        Vec2 lo, hi;
        bounds(s, lo, hi);
        const float soft = std::max(1.f / scale, s.fill.blur);  // edge width in points: one pixel, or the blur
        // The ranges end before xb and yb and are clipped to the canvas, so shapes partly or
        // wholly outside it are fine.
        const int xa = std::max(0, int(std::floor((lo.x - soft) * scale))), xb = std::min(w, int(std::ceil((hi.x + soft) * scale)) + 1);
        const int ya = std::max(0, int(std::floor((lo.y - soft) * scale))), yb = std::min(h, int(std::ceil((hi.y + soft) * scale)) + 1);
        // Takes the outline's growth back out, so the gradient runs over the bare shape: a
        // rectangle from y 10 to 30 with outline 4 has bounds 8 to 32, but a gradient from 10 over
        // 20. The minimum avoids dividing by zero for flat shapes.
        const float gradTop = lo.y + s.fill.outline * 0.5f, gradSpan = std::max(1e-3f, hi.y - lo.y - s.fill.outline);
        const auto shade = [&](int x, int y, float cover, Vec2 p) {
            Vec4& dst = px[size_t(y) * size_t(w) + size_t(x)];
            if (s.fill.erase) {
                // Colour and alpha shrink together, which is right only because the buffer is
                // premultiplied.
                dst *= 1.f - cover;
                return;
            }
            const float g = std::clamp((p.y - gradTop) / gradSpan, 0.f, 1.f);
            const Color& a = s.fill.top;
            const Color& b = s.fill.bottom;
            const Vec4 c(a.r + (b.r - a.r) * g, a.g + (b.g - a.g) * g, a.b + (b.b - a.b) * g, a.a + (b.a - a.a) * g);
            const float alpha = c.a * cover;
            dst = Vec4(Vec3(c) * alpha, alpha) + dst * (1.f - alpha);
        };
        const auto sdf = [&](Vec2 p) {
            const float d = distance(s, p);
            // Folding the distance turns the edge into a band: outline 4 covers 2 points on either
            // side of it.
            return s.fill.outline > 0 ? std::abs(d) - s.fill.outline * 0.5f : d;
        };
        // Blocks of 8 x 8 pixels: distances change by at most the distance moved, so one sample at a block's
        // centre tells whether the whole block is clear of the shape or well inside it. Only blocks on the
        // edge are worked pixel by pixel.
        constexpr int B = 8;
        const float reach = float(B) * 0.7072f / scale;  // half the block's diagonal, in points
        for (int by = ya; by < yb; by += B)
            for (int bx = xa; bx < xb; bx += B) {
                const int ex = std::min(bx + B, xb), ey = std::min(by + B, yb);
                const Vec2 mid((float(bx + ex) * 0.5f) / scale, (float(by + ey) * 0.5f) / scale);
                const float dm = sdf(mid);
                // Coverage falls to zero half a soft width outside the edge and is full half a
                // width inside, so both tests leave room for that ramp as well as the block's
                // reach.
                if (dm - reach >= soft * 0.5f) continue;
                const bool inside = dm + reach <= -soft * 0.5f;
                for (int y = by; y < ey; ++y)
                    for (int x = bx; x < ex; ++x) {
                        const Vec2 p((float(x) + 0.5f) / scale, (float(y) + 0.5f) / scale);
                        float cover = 1;
                        if (!inside) {
                            // Smooth ramp across the edge: on it coverage is 0.5, a quarter of the
                            // soft width outside t is 0.25 and coverage about 0.16.
                            const float t = std::clamp(0.5f - sdf(p) / soft, 0.f, 1.f);
                            cover = t * t * (3 - 2 * t);
                            if (cover <= 0) continue;
                        }
                        shade(x, y, cover, p);
                    }
            }
    }
}

void VectorPicture::rasterize(Image2D& image, int x0, int y0, float scale) const {
    const int w = pixels(m_size.x, scale), h = pixels(m_size.y, scale);
    // Premultiplied colour while painting, so "over" and "erase" are plain arithmetic.
    std::vector<Vec4> px(size_t(w) * size_t(h), Vec4(0));
    paint(m_shapes, px, w, h, scale);
    // Straight alpha out. Transparent pixels take the colour of a painted neighbour, so filtering at the edge
    // of a sprite does not pull in a dark fringe.
    std::vector<Vec3> colour(px.size(), Vec3(0));
    std::vector<uint8_t> known(px.size(), 0);
    // Undoes the premultiplication. Pixels with almost no alpha are left out, since dividing by it
    // would blow up rounding errors.
    for (size_t i = 0; i < px.size(); ++i)
        if (px[i].a > 1e-4f) {
            colour[i] = Vec3(px[i]) / px[i].a;
            known[i] = 1;
        }
    // Each pass spreads colour one pixel further, two in all. New pixels are marked in `next`, so
    // they do not serve as sources within the same pass. Alpha is not touched.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<uint8_t> next = known;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * size_t(w) + size_t(x);
                if (known[i]) continue;
                const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                    const size_t j = size_t(ny[k]) * size_t(w) + size_t(nx[k]);
                    if (!known[j]) continue;
                    colour[i] = colour[j];
                    next[i] = 1;
                    break;
                }
            }
        known.swap(next);
    }
    // Clamps before rounding, as a value outside 0 to 1 would wrap in a byte; 0.5 gives 128.
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    for (int y = 0; y < h; ++y) {
        const int iy = y0 + y;
        // Rows and columns outside the image are skipped, so the region may start at a negative
        // position or run past the edge. The image's buffer must already hold width * height * 4
        // bytes.
        if (iy < 0 || iy >= image.height) continue;
        for (int x = 0; x < w; ++x) {
            const int ix = x0 + x;
            if (ix < 0 || ix >= image.width) continue;
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            uint8_t* out = &image.rgba[(size_t(iy) * size_t(image.width) + size_t(ix)) * 4];
            out[0] = byte(colour[i].r);
            out[1] = byte(colour[i].g);
            out[2] = byte(colour[i].b);
            out[3] = byte(px[i].a);
        }
    }
}

}  // namespace rw
