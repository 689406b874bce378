/*
 * Turns a picture's list of shapes into one SVG document held as a string. The writer walks the
 * shapes in order, appending elements to a body and, for each gradient or blur it meets, a
 * definition that the element refers to by id. The walk also clears a shared flag when a shape has
 * no faithful SVG form. The flag and the definitions are complete only after the walk, so the
 * document is assembled last, definitions ahead of the body.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sprites/vector_picture.hpp"

namespace rw {

namespace {
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string hex(const Color& c) {
    // Clamping first keeps each channel within two hex digits, which is what the 8-byte buffer has
    // room for; 0.5 becomes 127.5, rounds to 128 and prints as 80.
    auto byte = [](float v) { return unsigned(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

std::string points(const std::vector<Vec2>& pts) {
    std::string out;
    for (size_t i = 0; i < pts.size(); ++i) out += (i ? " " : "") + number(pts[i].x) + "," + number(pts[i].y);
    return out;
}
}  // namespace

/// Writes shapes as SVG elements; gradients and blurs become definitions that the elements name.
struct VectorPicture::SvgWriter {
    std::string defs, body;
    int ids = 0;
    bool faithful = true;

    /// The paint attribute value for `fill`: a colour or a gradient's url, with its opacity beside it.
    std::string paint(const Fill& fill, const char* what) {
        if (fill.top == fill.bottom) {
            std::string a = std::string(what) + "=\"" + hex(fill.top) + "\"";
            if (fill.top.a < 1) a += std::string(" ") + what + "-opacity=\"" + number(fill.top.a) + "\"";
            return a;
        }
        // Gradients and blurs draw from one counter, so no number is used twice. Equal gradients
        // on two shapes still get a definition each.
        const std::string id = "g" + std::to_string(++ids);
        defs += "    <linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">";
        for (const auto& [offset, c] : {std::pair{"0", fill.top}, std::pair{"1", fill.bottom}})
            defs += std::string("<stop offset=\"") + offset + "\" stop-color=\"" + hex(c) + "\" stop-opacity=\"" +
                    number(c.a) + "\"/>";
        defs += "</linearGradient>\n";
        return std::string(what) + "=\"url(#" + id + ")\"";
    }
    std::string blur(const Fill& fill) {
        // The result starts with a space, or is empty, so callers can append it straight after the
        // paint attributes.
        if (fill.blur <= 0) return "";
        const std::string id = "b" + std::to_string(++ids);
        // The rasteriser softens edges over `blur` points; a Gaussian of about a third of that looks alike.
        defs += "    <filter id=\"" + id + "\"><feGaussianBlur stdDeviation=\"" + number(fill.blur / 3) + "\"/></filter>\n";
        return " filter=\"url(#" + id + ")\"";
    }
    /// Filled shapes, or their outline when the fill strokes the edge.
    std::string area(const Fill& fill) {
        if (fill.outline > 0) return "fill=\"none\" " + paint(fill, "stroke") + " stroke-width=\"" + number(fill.outline) + "\"";
        return paint(fill, "fill");
    }
    std::string line(const Fill& fill, float width) {
        // The line is already painted as a stroke, which leaves no attribute for stroking its edge
        // as well; the picture is marked instead.
        if (fill.outline > 0) faithful = false;
        return "fill=\"none\" " + paint(fill, "stroke") + " stroke-width=\"" + number(width) +
               "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    }

    void write(const std::vector<Shape>& shapes, const std::string& indent) {
        for (const Shape& s : shapes) {
            // A group's own fill is not used, so its erase flag is ignored here; the shapes inside
            // are checked when the walk recurses into them.
            if (s.kind != Kind::Group && s.fill.erase) {
                faithful = false;
                continue;
            }
            switch (s.kind) {
                case Kind::Rect: {
                    // The two points may be any opposite corners: (8,2) and (3,6) give the origin
                    // (3,2) and the size 5 by 4.
                    const Vec2 lo = glm::min(s.points[0], s.points[1]), size = glm::abs(s.points[1] - s.points[0]);
                    // Capped at half the shorter side, so a radius of 3 on a 5 by 4 rectangle
                    // becomes 2.
                    const float r = std::min(s.radius, std::min(size.x, size.y) * 0.5f);
                    body += indent + "<rect x=\"" + number(lo.x) + "\" y=\"" + number(lo.y) + "\" width=\"" + number(size.x) +
                            "\" height=\"" + number(size.y) + "\"" + (r > 0 ? " rx=\"" + number(r) + "\"" : "") + " " +
                            area(s.fill) + blur(s.fill) + "/>\n";
                    break;
                }
                case Kind::Circle:
                    body += indent + "<circle cx=\"" + number(s.points[0].x) + "\" cy=\"" + number(s.points[0].y) + "\" r=\"" +
                            number(s.radius) + "\" " + area(s.fill) + blur(s.fill) + "/>\n";
                    break;
                case Kind::Ring:
                    body += indent + "<circle cx=\"" + number(s.points[0].x) + "\" cy=\"" + number(s.points[0].y) + "\" r=\"" +
                            number(s.radius) + "\" " + line(s.fill, s.width) + blur(s.fill) + "/>\n";
                    break;
                case Kind::Stroke:
                    body += indent + "<polyline points=\"" + points(s.points) + "\" " + line(s.fill, s.width) + blur(s.fill) + "/>\n";
                    break;
                case Kind::Polygon:
                    body += indent + "<polygon points=\"" + points(s.points) + "\" fill-rule=\"evenodd\" " + area(s.fill) +
                            blur(s.fill) + "/>\n";
                    break;
                case Kind::Group:
                    body += indent + "<g>\n";
                    // Nested shapes go to the same body, definitions and flag, so one unfaithful
                    // shape at any depth rejects the whole picture.
                    write(*s.group, indent + "  ");
                    body += indent + "</g>\n";
                    break;
            }
        }
    }
};

Result<std::string> VectorPicture::svg(int pixels) const {
    SvgWriter w;
    w.write(m_shapes, "  ");
    if (!w.faithful)
        return Failure{"the picture holds a cut-out or an outlined stroke, which SVG would paint differently"};
    // Keeps the picture's proportions: 200 pixels across for a 50 by 25 picture gives a height of
    // 100. The lower bound on the width avoids dividing by zero.
    const float height = float(pixels) * m_size.y / std::max(m_size.x, 1e-3f);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(pixels) + "\" height=\"" + number(height) + "\" viewBox=\"0 0 " + number(m_size.x) +
                      " " + number(m_size.y) + "\">\n";
    if (!w.defs.empty()) out += "  <defs>\n" + w.defs + "  </defs>\n";
    return out + w.body + "</svg>\n";
}

}  // namespace rw
