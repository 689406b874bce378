/*
 * Paints the built-in textures in code and finds them by name. Hashed lattice noise, summed over
 * octaves, feeds small colour functions that paint() samples once per texel. The images are built
 * together on the first lookup and kept for the rest of the run. Separately, textureId() turns a
 * name into its place in a sorted table, so names can be compared as numbers without building an
 * image; a new texture therefore needs an entry in both the map and the table.
 */
#include "platform/render/texture_library.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string_view>

#include "platform/render/texture_name.hpp"

namespace rw {

namespace {

// Unsigned arithmetic wraps on overflow, so negative coordinates and large products are well
// defined and the same input gives the same value on each run.
uint32_t hash2(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Keeps 24 bits, which a float holds exactly; the result runs from 0 to 1, both included.
float rand2(int x, int y, uint32_t seed) { return float(hash2(x, y, seed) & 0xffffff) / float(0xffffff); }

// Tileable value noise: the lattice wraps at `period` cells.
float valueNoise(float x, float y, int period, uint32_t seed) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    auto at = [&](int i, int j) {
        // Adding the period before the second remainder brings negative indices into range. With
        // period 8, cell 8 reads cell 0 and cell -1 reads cell 7, so opposite edges meet without a
        // seam.
        return rand2(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    // Smoothstep weights: the slope is zero at lattice points, which hides the grid that linear
    // blending would show.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

// Four octaves, each with twice the cells and half the weight of the one before. Cell counts stay
// whole, so the sum still tiles over 0..1. The weights add up to 0.9375, and dividing by that sum
// restores the 0..1 range.
float fbm(float u, float v, int baseCells, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    int cells = baseCells;
    for (int o = 0; o < 4; ++o) {
        sum += amp * valueNoise(u * float(cells), v * float(cells), cells, seed + uint32_t(o));
        norm += amp;
        amp *= 0.5f;
        cells *= 2;
    }
    return sum / norm;
}

using Painter = std::function<Vec3(float u, float v, int x, int y)>;

// Samples at texel centres: at size 4 the first texel has u = 0.125. Without an alpha function the
// image is opaque.
std::unique_ptr<Image2D> paint(uint64_t id, int size, const Painter& p, const std::function<float(float, float)>& alpha = {}) {
    auto img = std::make_unique<Image2D>();
    img->id = id;
    img->width = img->height = size;
    img->rgba.resize(size_t(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (float(x) + 0.5f) / float(size), v = (float(y) + 0.5f) / float(size);
            const Vec3 c = glm::clamp(p(u, v, x, y), Vec3(0), Vec3(1));
            uint8_t* px = &img->rgba[size_t((y * size + x) * 4)];
            // Adding 0.5 rounds to the nearest byte instead of cutting down; the clamp above keeps
            // the sum within a byte.
            px[0] = uint8_t(c.r * 255.f + 0.5f);
            px[1] = uint8_t(c.g * 255.f + 0.5f);
            px[2] = uint8_t(c.b * 255.f + 0.5f);
            px[3] = uint8_t(std::clamp(alpha ? alpha(u, v) : 1.f, 0.f, 1.f) * 255.f + 0.5f);
        }
    }
    return img;
}

Vec3 asphaltAt(float u, float v) {
    const float n = fbm(u, v, 16, 7);
    // The 256 grid matches the size of the asphalt image, so a speck is one texel there, on
    // roughly 7% of them.
    const float speck = rand2(int(u * 256), int(v * 256), 9) > 0.93f ? 0.06f : 0.f;
    return Vec3(0.2f, 0.2f, 0.21f) + Vec3(n * 0.12f + speck);
}

// Road along v: dark asphalt, white edge lines, dashed yellow centre line (one dash per texture repeat).
Vec3 roadAt(float u, float v) {
    // Halving u stretches the asphalt across the road, so specks come out two texels wide; v is
    // untouched and still wraps along the road.
    Vec3 c = asphaltAt(u * 0.5f, v);
    const float edge = std::min(std::fabs(u - 0.06f), std::fabs(u - 0.94f));
    if (edge < 0.018f) c = Vec3(0.9f);
    if (std::fabs(u - 0.5f) < 0.015f && v < 0.55f) c = Vec3(0.95f, 0.78f, 0.15f);
    if (u < 0.03f || u > 0.97f) c *= 0.7f;  // kerb shadow
    return c;
}

// Packed-earth haul road with tyre ruts and cross bands, so a scrolling offset reads as motion.
Vec3 trackAt(float u, float v) {
    const float n = fbm(u, v, 8, 21);
    Vec3 c = glm::mix(Vec3(0.5f, 0.4f, 0.28f), Vec3(0.62f, 0.52f, 0.38f), n);
    const float rut = std::min(std::fabs(u - 0.3f), std::fabs(u - 0.7f));
    // Darkest in the middle of the rut (0.8), easing to 0.9 at its edge, 0.05 away.
    if (rut < 0.05f) c *= 0.8f + rut * 2.f;
    // Four bands per repeat, starting at v = 0, 0.25, 0.5 and 0.75, each 0.02 of the texture long.
    const float band = std::fmod(v * 4.f, 1.f);
    if (band < 0.08f) c *= 0.85f;
    return c;
}

const std::map<std::string, std::unique_ptr<Image2D>>& library() {
    // Built once, by the first caller, and never changed afterwards, so pointers to the images
    // stay valid. The image ids follow the order of painting here and are not the numbers
    // textureId() returns.
    static const std::map<std::string, std::unique_ptr<Image2D>> lib = [] {
        std::map<std::string, std::unique_ptr<Image2D>> m;
        uint64_t id = 1;
        m["white"] = paint(id++, 4, [](float, float, int, int) { return Vec3(1); });
        m["grass"] = paint(id++, 256, [](float u, float v, int x, int y) {
            const float n = fbm(u, v, 8, 1), blade = rand2(x, y, 3);
            return glm::mix(Vec3(0.26f, 0.48f, 0.17f), Vec3(0.42f, 0.62f, 0.24f), n) * (0.9f + 0.2f * blade);
        });
        m["dirt"] = paint(id++, 256, [](float u, float v, int x, int y) {
            const float n = fbm(u, v, 8, 11), grit = rand2(x, y, 12);
            return glm::mix(Vec3(0.45f, 0.34f, 0.22f), Vec3(0.62f, 0.5f, 0.34f), n) * (0.92f + 0.16f * grit);
        });
        m["asphalt"] = paint(id++, 256, [](float u, float v, int, int) { return asphaltAt(u, v); });
        m["road"] = paint(id++, 256, [](float u, float v, int, int) { return roadAt(u, v); });
        m["track"] = paint(id++, 256, [](float u, float v, int, int) { return trackAt(u, v); });
        m["concrete"] = paint(id++, 256, [](float u, float v, int x, int y) {
            const float n = fbm(u, v, 4, 31), grit = rand2(x, y, 32);
            Vec3 c = Vec3(0.66f, 0.66f, 0.63f) + Vec3(n * 0.12f + grit * 0.05f);
            if (std::fabs(u - 0.5f) < 0.004f || std::fabs(v - 0.5f) < 0.004f) c *= 0.75f;  // expansion joints
            return c;
        });
        m["hazard"] = paint(id++, 64, [](float u, float v, int, int) {
            // The stripe period of 0.5 fits twice into the texture, so the diagonals continue
            // across its edges.
            return std::fmod(u + v, 0.5f) < 0.25f ? Vec3(0.85f, 0.1f, 0.08f) : Vec3(0.95f);
        });
        m["checker"] = paint(id++, 64, [](float u, float v, int, int) {
            return ((int(u * 8) + int(v * 8)) % 2) ? Vec3(0.9f) : Vec3(0.3f);
        });
        // soft round puff for dust and smoke
        m["particle"] = paint(
            id++, 64, [](float, float, int, int) { return Vec3(1); },
            [](float u, float v) {
                // Distance from the centre, scaled to reach 1 at the middle of each side; beyond
                // that the clamp makes the corners fully transparent.
                const float d = glm::length(Vec2(u - 0.5f, v - 0.5f)) * 2.f;
                const float n = fbm(u, v, 4, 41);
                return std::clamp((1.f - d) * (0.7f + 0.6f * n), 0.f, 1.f);
            });
        return m;
    }();
    return lib;
}

}  // namespace

namespace {
// The library's names in order: a texture's id is its place here, counted from 1.
constexpr std::string_view kTextureNames[] = {"asphalt", "checker", "concrete", "dirt",  "grass",
                                              "hazard",  "particle", "road",   "track", "white"};
}  // namespace

// The binary search needs the table sorted, and inserting a name renumbers those after it. "grass"
// sits at index 4 and gets 5; an empty name and one not in the table get separate special values.
uint32_t textureId(std::string_view name) {
    if (name.empty()) return TextureName::kNone;
    const auto* end = std::end(kTextureNames);
    const auto* it = std::lower_bound(std::begin(kTextureNames), end, name);
    return it != end && *it == name ? uint32_t(it - std::begin(kTextureNames)) + 1 : TextureName::kUnknown;
}

// The id is computed from m_name because the parameter has already been moved from; this relies on
// m_name being declared before m_id.
TextureName::TextureName(std::string name) : m_name(std::move(name)), m_id(textureId(m_name)) {}

// Returns null for a name the library lacks; the library keeps ownership of the image.
const Image2D* findTexture(const std::string& name) {
    auto it = library().find(name);
    return it == library().end() ? nullptr : it->second.get();
}

}  // namespace rw
