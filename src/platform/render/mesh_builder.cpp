/*
 * Turns a sequence of shape calls into one indexed mesh. Each shape works out its corners in local
 * space and hands them to addVertex, directly or through triangle and quad; there the top
 * transform frame and the current colour are applied and the result joins the current slot's
 * triangle list. Slot, colour and transform stay in force until changed, so they must be set
 * before the shapes they are meant for. Indices appear only in build(), which merges identical
 * vertices and writes one index range per slot.
 */
#include "platform/render/mesh_builder.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace rw {

namespace {
constexpr float kTau = 6.28318530718f;

// The cross product points towards a viewer who sees a, b, c counter-clockwise. Its length is
// twice the triangle's area, so a collapsed triangle would divide by nearly zero; it gets the up
// vector instead.
Vec3 faceNormal(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    return len > 1e-12f ? n / len : Vec3(0, 1, 0);
}

// Small deterministic generator, so jittered rocks are the same on every machine.
struct Lcg {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result lies in [0, 1) and cannot round up
        // to 1.
        return float(state >> 8) / float(1u << 24);
    }
};
}  // namespace

MeshBuilder::MeshBuilder(std::string name) : m_slots(1), m_name(std::move(name)) {}

// Negative slots become 0. Skipped slots are created empty: slot(3) on a new builder leaves four
// lists, and build() writes a range for each, which keeps subMeshes[i] matched to slot i.
MeshBuilder& MeshBuilder::slot(int s) {
    m_slot = s < 0 ? 0 : s;
    if (size_t(m_slot) >= m_slots.size()) m_slots.resize(size_t(m_slot) + 1);
    return *this;
}

MeshBuilder& MeshBuilder::color(Vec3 c) {
    m_color = c;
    return *this;
}

// The new frame is relative to the current one: m acts on the points first, then the outer
// placements. m must be invertible, because the normal matrix needs its inverse.
MeshBuilder& MeshBuilder::push(const Mat4& m) {
    const Mat4 place = m_stack.back().place * m;
    // The inverse transpose keeps normals perpendicular to stretched surfaces: doubling x turns
    // the direction (1, 1, 0) into (0.5, 1, 0), which addVertex then normalizes.
    m_stack.push_back({place, glm::mat3(glm::transpose(glm::inverse(place)))});
    return *this;
}

MeshBuilder& MeshBuilder::pop() {
    // The identity frame at the bottom is kept, so m_stack.back() stays valid even after surplus
    // pops.
    if (m_stack.size() > 1) m_stack.pop_back();
    return *this;
}

void MeshBuilder::addVertex(Vec3 p, Vec3 n, Vec2 uv) {
    const Frame& f = m_stack.back();
    const Vec3 wp = Vec3(f.place * Vec4(p, 1));
    Vec3 wn = f.normals * n;
    const float len = glm::length(wn);
    wn = len > 1e-12f ? wn / len : Vec3(0, 1, 0);
    m_slots[size_t(m_slot)].push_back({wp, wn, uv, m_color});
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 uva, Vec2 uvb, Vec2 uvc) {
    const Vec3 n = faceNormal(a, b, c);
    addVertex(a, n, uva);
    addVertex(b, n, uvb);
    addVertex(c, n, uvc);
}

// The normal comes from a, b and c alone, so d has to lie in their plane. The repeated corners a
// and c become shared vertices again in build().
void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uva, Vec2 uvb, Vec2 uvc, Vec2 uvd) {
    const Vec3 n = faceNormal(a, b, c);
    addVertex(a, n, uva);
    addVertex(b, n, uvb);
    addVertex(c, n, uvc);
    addVertex(a, n, uva);
    addVertex(c, n, uvc);
    addVertex(d, n, uvd);
}

void MeshBuilder::box(Vec3 c, Vec3 s, float bevel) {
    const Vec3 h = s * 0.5f;
    // The bevel is held below the smaller horizontal half-size so the flat sides never vanish:
    // size (2, 1, 1) with bevel 1 gives min(1, 0.5 * 0.9) = 0.45, leaving 0.1 of the narrow side.
    // Height sets no limit, since only vertical edges are cut.
    const float b = std::min(bevel, std::min(h.x, h.z) * 0.9f);
    if (b <= 0) {
        const Vec3 p[8] = {c + Vec3(-h.x, -h.y, -h.z), c + Vec3(h.x, -h.y, -h.z), c + Vec3(h.x, h.y, -h.z),
                           c + Vec3(-h.x, h.y, -h.z),  c + Vec3(-h.x, -h.y, h.z), c + Vec3(h.x, -h.y, h.z),
                           c + Vec3(h.x, h.y, h.z),    c + Vec3(-h.x, h.y, h.z)};
        // uvs in world units so textures keep their scale whatever the box size
        quad(p[4], p[5], p[6], p[7], {0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y});  // +z
        quad(p[1], p[0], p[3], p[2], {0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y});  // -z
        quad(p[5], p[1], p[2], p[6], {0, 0}, {s.z, 0}, {s.z, s.y}, {0, s.y});  // +x
        quad(p[0], p[4], p[7], p[3], {0, 0}, {s.z, 0}, {s.z, s.y}, {0, s.y});  // -x
        quad(p[7], p[6], p[2], p[3], {0, 0}, {s.x, 0}, {s.x, s.z}, {0, s.z});  // +y
        quad(p[0], p[1], p[5], p[4], {0, 0}, {s.x, 0}, {s.x, s.z}, {0, s.z});  // -y
        return;
    }
    // Octagonal footprint: the chamfered vertical edges catch the light like rounded panels.
    const std::vector<Vec2> ring = {{-h.x + b, -h.z}, {h.x - b, -h.z}, {h.x, -h.z + b}, {h.x, h.z - b},
                                    {h.x - b, h.z},   {-h.x + b, h.z}, {-h.x, h.z - b}, {-h.x, -h.z + b}};
    const float y0 = c.y - h.y, y1 = c.y + h.y;
    // Running length around the footprint, so the texture carries on across the chamfers without
    // stretching.
    float u = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i], d = ring[(i + 1) % ring.size()];
        const float len = glm::length(d - a);
        // outward winding: the ring runs counter-clockwise seen from below, so go d -> a on top
        quad(c + Vec3(a.x, y0 - c.y, a.y), c + Vec3(a.x, y1 - c.y, a.y), c + Vec3(d.x, y1 - c.y, d.y),
             c + Vec3(d.x, y0 - c.y, d.y), {u, 0}, {u, s.y}, {u + len, s.y}, {u + len, 0});
        u += len;
    }
    // A fan from ring[0] fills the convex octagon. Top and bottom take their corners in opposite
    // orders so that both face outwards.
    for (size_t i = 1; i + 1 < ring.size(); ++i) {
        const Vec2 a = ring[0], p = ring[i], q = ring[i + 1];
        triangle(c + Vec3(a.x, h.y, a.y), c + Vec3(q.x, h.y, q.y), c + Vec3(p.x, h.y, p.y), {a.x, a.y}, {q.x, q.y},
                 {p.x, p.y});
        triangle(c + Vec3(a.x, -h.y, a.y), c + Vec3(p.x, -h.y, p.y), c + Vec3(q.x, -h.y, q.y), {a.x, a.y}, {p.x, p.y},
                 {q.x, q.y});
    }
}

// Fewer than three points add nothing. x1 must be greater than x0, because the winding of the
// sides and caps assumes it.
void MeshBuilder::extrudeX(const std::vector<Vec2>& zy, float x0, float x1) {
    if (zy.size() < 3) return;
    // Signed area decides the winding so callers may list the profile either way round.
    float area = 0;
    // Shoelace sum, twice the signed area: the square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 +
    // 0 = 2, which is positive, so its order is kept.
    for (size_t i = 0; i < zy.size(); ++i) {
        const Vec2 a = zy[i], b = zy[(i + 1) % zy.size()];
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<Vec2> p = zy;
    if (area < 0) std::reverse(p.begin(), p.end());
    // Profile counter-clockwise in (z, y): seen from +x (looking down -x), z runs to the left.
    const float w = x1 - x0;
    float u = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        const float len = glm::length(b - a);
        quad(Vec3(x0, a.y, a.x), Vec3(x1, a.y, a.x), Vec3(x1, b.y, b.x), Vec3(x0, b.y, b.x), {u, 0}, {u, w},
             {u + len, w}, {u + len, 0});
        u += len;
    }
    // Both caps are fans from p[0], which is why the profile must be convex.
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        triangle(Vec3(x1, p[0].y, p[0].x), Vec3(x1, p[i + 1].y, p[i + 1].x), Vec3(x1, p[i].y, p[i].x), p[0],
                 p[i + 1], p[i]);
        triangle(Vec3(x0, p[0].y, p[0].x), Vec3(x0, p[i].y, p[i].x), Vec3(x0, p[i + 1].y, p[i + 1].x), p[0], p[i],
                 p[i + 1]);
    }
}

// The outside must lie to the right of the direction of travel in (r, y), since normals and
// winding both follow from it: going up a wall from (1, 0) to (1, 2) gives e = (0, 2) and the
// normal (1, 0). Normals are not averaged between profile edges, so smoothing works around the
// axis only and corners of the profile stay sharp.
void MeshBuilder::lathe(const std::vector<Vec2>& prof, int segments, bool smooth) {
    if (prof.size() < 2 || segments < 3) return;
    for (size_t k = 0; k + 1 < prof.size(); ++k) {
        const Vec2 a = prof[k], b = prof[k + 1];
        // The profile edge's outward normal in (r, y), turned about the axis for smooth shading.
        Vec2 e = b - a;
        // Repeated profile points have no direction to normalize, so they get a plain radial
        // normal.
        Vec2 n2 = glm::length(e) > 1e-9f ? glm::normalize(Vec2(e.y, -e.x)) : Vec2(1, 0);
        for (int i = 0; i < segments; ++i) {
            const float t0 = kTau * float(i) / float(segments), t1 = kTau * float(i + 1) / float(segments);
            const Vec3 d0(std::cos(t0), 0, std::sin(t0)), d1(std::cos(t1), 0, std::sin(t1));
            const Vec3 pa0 = d0 * a.x + Vec3(0, a.y, 0), pa1 = d1 * a.x + Vec3(0, a.y, 0);
            const Vec3 pb0 = d0 * b.x + Vec3(0, b.y, 0), pb1 = d1 * b.x + Vec3(0, b.y, 0);
            // u goes once from 0 to 1 around the axis; v advances by one per profile edge,
            // whatever the edge's length.
            const Vec2 uva(float(i) / float(segments), float(k)), uvb(float(i + 1) / float(segments), float(k + 1));
            if (!smooth) {
                // A profile point on the axis collapses one of the two triangles to zero area, so
                // that one is left out and the other closes the tip or cap.
                if (a.x > 1e-6f) triangle(pa0, pb0, pa1, uva, {uva.x, uvb.y}, {uvb.x, uva.y});
                if (b.x > 1e-6f) triangle(pa1, pb0, pb1, {uvb.x, uva.y}, {uva.x, uvb.y}, uvb);
                continue;
            }
            const Vec3 n0 = glm::normalize(d0 * n2.x + Vec3(0, n2.y, 0));
            const Vec3 n1 = glm::normalize(d1 * n2.x + Vec3(0, n2.y, 0));
            if (a.x > 1e-6f) {
                addVertex(pa0, n0, uva);
                addVertex(pb0, n0, {uva.x, uvb.y});
                addVertex(pa1, n1, {uvb.x, uva.y});
            }
            if (b.x > 1e-6f) {
                addVertex(pa1, n1, {uvb.x, uva.y});
                addVertex(pb0, n0, {uva.x, uvb.y});
                addVertex(pb1, n1, uvb);
            }
        }
    }
}

// Bottom cap, wall and top cap are separate lathes, so the rims stay sharp even when the wall is
// smooth. Going outwards, up and back inwards keeps the outside on the right, as lathe() needs. A
// radius of 0 makes a cone, whose collapsed cap adds no triangles.
void MeshBuilder::cylinderY(Vec3 c, float r0, float r1, float h, int segments, bool smooth) {
    push(glm::translate(Mat4(1), c));
    const float y0 = -h * 0.5f, y1 = h * 0.5f;
    lathe({{0, y0}, {r0, y0}}, segments, false);
    lathe({{r0, y0}, {r1, y1}}, segments, smooth);
    lathe({{r1, y1}, {0, y1}}, segments, false);
    pop();
}

void MeshBuilder::cylinderX(Vec3 c, float r, float len, int segments, bool smooth) {
    // The quarter turn about z takes +y to +x. It stands to the right of the translation, so the
    // cylinder turns about its own centre before it is moved.
    push(glm::translate(Mat4(1), c) * glm::rotate(Mat4(1), -kTau / 4, Vec3(0, 0, 1)));
    cylinderY(Vec3(0), r, r, len, segments, smooth);
    pop();
}

void MeshBuilder::cylinderZ(Vec3 c, float r, float len, int segments, bool smooth) {
    // The quarter turn about x takes +y to +z.
    push(glm::translate(Mat4(1), c) * glm::rotate(Mat4(1), kTau / 4, Vec3(1, 0, 0)));
    cylinderY(Vec3(0), r, r, len, segments, smooth);
    pop();
}

void MeshBuilder::sphere(Vec3 c, Vec3 radii, int rings, int segments, bool smooth, float jitter, uint32_t seed) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    // Grid of points (poles shared), displaced once so neighbouring faces stay joined.
    Lcg rng{seed * 2654435761u + 1};
    std::vector<Vec3> pts(size_t((rings + 1) * segments));
    for (int r = 0; r <= rings; ++r) {
        // phi runs from 0 at the bottom pole to half a turn at the top, so higher rings lie
        // further up.
        const float phi = kTau * 0.5f * float(r) / float(rings);
        for (int s = 0; s < segments; ++s) {
            const float th = kTau * float(s) / float(segments);
            Vec3 d(std::sin(phi) * std::cos(th), -std::cos(phi), std::sin(phi) * std::sin(th));
            pts[size_t(r * segments + s)] = d;
        }
    }
    if (jitter > 0) {
        for (int r = 0; r <= rings; ++r) {
            // Drawn for every ring though only the pole rows use it. The number and order of draws
            // are part of the result: changing either reshapes every jittered ball for the same
            // seed.
            const float k = 1 + jitter * (rng.next() * 2 - 1);
            for (int s = 0; s < segments; ++s) {
                // poles stay whole points: every copy of a pole gets the same factor
                const float f = (r == 0 || r == rings) ? k : 1 + jitter * (rng.next() * 2 - 1);
                pts[size_t(r * segments + s)] *= f;
            }
        }
    }
    // The column index wraps, so the last column reuses the points of the first and the seam
    // closes even with jitter.
    auto at = [&](int r, int s) { return c + pts[size_t(r * segments + (s % segments))] * radii; };
    // Dividing by the squared radii gives the normal of an ellipsoid, not just the direction from
    // the centre: with radii (2, 1, 1), the point (1.41, 0.71, 0) yields about (0.45, 0.89, 0).
    auto nAt = [&](int r, int s) {
        Vec3 p = pts[size_t(r * segments + (s % segments))] * radii;
        return glm::length(p) > 1e-9f ? glm::normalize(p / (radii * radii)) : Vec3(0, 1, 0);
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = at(r, s), b = at(r + 1, s), cc = at(r + 1, s + 1), d = at(r, s + 1);
            const Vec2 ua(float(s) / float(segments), float(r) / float(rings));
            const Vec2 uc(float(s + 1) / float(segments), float(r + 1) / float(rings));
            // the pole rows would give zero-area triangles: skip them
            if (smooth) {
                if (r + 1 < rings) {
                    addVertex(a, nAt(r, s), ua);
                    addVertex(b, nAt(r + 1, s), {ua.x, uc.y});
                    addVertex(cc, nAt(r + 1, s + 1), uc);
                }
                if (r > 0) {
                    addVertex(a, nAt(r, s), ua);
                    addVertex(cc, nAt(r + 1, s + 1), uc);
                    addVertex(d, nAt(r, s + 1), {uc.x, ua.y});
                }
            } else {
                if (r + 1 < rings) triangle(a, b, cc, ua, {ua.x, uc.y}, uc);
                if (r > 0) triangle(a, cc, d, ua, uc, {uc.x, ua.y});
            }
        }
    }
}

// The height function is called repeatedly for the same grid point and also one cell beyond the
// border, so it must be defined there and return the same value each time; otherwise neighbouring
// triangles would not meet.
void MeshBuilder::heightField(float w, float d, int nx, int nz, const std::function<float(float, float)>& height,
                              float uvScale, const std::function<Vec3(float, float, float)>& colorAt) {
    nx = std::max(nx, 1);
    nz = std::max(nz, 1);
    const Vec3 keep = m_color;
    const float dx = w / float(nx), dz = d / float(nz);
    // uv is the local position divided by uvScale: x = 5 with a scale of 10 gives 0.5. A scale of
    // 0 or less counts as 1.
    const float s = uvScale > 0 ? 1.f / uvScale : 1.f;
    // Smooth shading: each grid point has one normal (from the slope around it) and one colour, so
    // neighbouring triangles share their vertices and the ground costs a vertex per grid point.
    auto corner = [&](int i, int k) {
        const float x = -w * 0.5f + dx * float(i), z = -d * 0.5f + dz * float(k);
        const float y = height(x, z);
        // Central differences: where the ground rises by 1 per unit of x, the x part is -1, so the
        // normal leans back from the slope as (-1, 1, 0) before normalizing.
        const Vec3 n = glm::normalize(Vec3((height(x - dx, z) - height(x + dx, z)) / (2 * dx), 1,
                                           (height(x, z - dz) - height(x, z + dz)) / (2 * dz)));
        // addVertex reads the colour from m_color, so it is replaced for each point and the
        // caller's colour is put back after the loops.
        m_color = colorAt ? colorAt(x, y, z) : keep;
        addVertex(Vec3(x, y, z), n, Vec2(x, z) * s);
    };
    for (int k = 0; k < nz; ++k) {
        for (int i = 0; i < nx; ++i) {
            // counter-clockwise seen from above (+y): a, e, c then a, c, b
            corner(i, k), corner(i, k + 1), corner(i + 1, k + 1);
            corner(i, k), corner(i + 1, k + 1), corner(i + 1, k);
        }
    }
    m_color = keep;
}

Mesh MeshBuilder::build() {
    Mesh mesh;
    mesh.name = m_name;
    // Shared identical vertices are merged, so smooth parts and grids keep a small vertex count.
    struct Key {
        Vertex v;
        // Comparing and hashing raw bytes needs a Vertex without padding. Only bit-equal vertices
        // merge, so 0.0 and -0.0 count as different, and a differing normal, uv or colour keeps an
        // edge split.
        bool operator==(const Key& o) const { return std::memcmp(&v, &o.v, sizeof(Vertex)) == 0; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            const auto* p = reinterpret_cast<const unsigned char*>(&k.v);
            uint64_t h = 1469598103934665603ull;  // 64-bit FNV-1a, folded to size_t (32 bits in the browser)
            for (size_t i = 0; i < sizeof(Vertex); ++i) h = (h ^ p[i]) * 1099511628211ull;
            return size_t(h ^ (h >> 32));
        }
    };
    std::unordered_map<Key, uint32_t, KeyHash> seen;
    // The map spans all slots, so two submeshes may share a vertex, while their index ranges
    // follow one another without overlapping.
    for (const auto& tris : m_slots) {
        SubMesh sub;
        sub.firstIndex = uint32_t(mesh.indices.size());
        for (const Vertex& v : tris) {
            auto [it, inserted] = seen.try_emplace(Key{v}, uint32_t(mesh.vertices.size()));
            if (inserted) mesh.vertices.push_back(v);
            mesh.indices.push_back(it->second);
        }
        sub.indexCount = uint32_t(mesh.indices.size()) - sub.firstIndex;
        mesh.subMeshes.push_back(sub);
    }
    mesh.computeBounds();
    return mesh;
}

}  // namespace rw
