/*
 * Resolves a material name to a set of shading values. A name is first tried as a hex colour, then
 * looked up in a table that is built once, on first use, and stays unchanged afterwards. Results
 * are handed out as copies, so a caller can tint or scroll its own material without affecting
 * others.
 */
#include "platform/render/material.hpp"

#include <algorithm>
#include <unordered_map>

namespace rw {

namespace {
// The defaults describe a slightly glossy, untextured, lit surface, so entries spell out only what
// differs. textureOffset keeps its zero default.
Material make(const char* name, Color c, const char* texture = "", float gloss = 0.15f, Vec2 scale = {1, 1},
              bool unlit = false) {
    Material m;
    m.name = name;
    m.color = c;
    m.texture = texture;
    m.gloss = gloss;
    m.textureScale = scale;
    m.unlit = unlit;
    return m;
}

const std::unordered_map<std::string, Material>& library() {
    // Initialised by the first caller, even with several threads, and alive until the program
    // ends, so the returned reference stays valid.
    static const std::unordered_map<std::string, Material> lib = [] {
        std::unordered_map<std::string, Material> m;
        // The pair copies its key from mat.name before the value is moved from. emplace keeps the
        // first entry when a name occurs twice, so a later duplicate would have no effect.
        auto add = [&m](Material mat) { m.emplace(mat.name, std::move(mat)); };
        // vehicle paints (glossy) and trims
        add(make("paint", {0.9f, 0.9f, 0.9f, 1}, "", 0.6f));
        add(make("paint_red", {0.78f, 0.1f, 0.08f, 1}, "", 0.6f));
        add(make("paint_orange", {0.95f, 0.5f, 0.08f, 1}, "", 0.6f));
        add(make("paint_yellow", {1.0f, 0.78f, 0.1f, 1}, "", 0.6f));
        add(make("paint_blue", {0.12f, 0.32f, 0.75f, 1}, "", 0.6f));
        add(make("paint_green", {0.2f, 0.55f, 0.25f, 1}, "", 0.6f));
        add(make("paint_white", {0.92f, 0.92f, 0.9f, 1}, "", 0.6f));
        add(make("paint_grey", {0.55f, 0.57f, 0.6f, 1}, "", 0.5f));
        add(make("metal", {0.62f, 0.64f, 0.66f, 1}, "", 0.8f));
        add(make("metal_dark", {0.25f, 0.26f, 0.28f, 1}, "", 0.5f));
        add(make("chrome", {0.85f, 0.86f, 0.88f, 1}, "", 1.0f));
        add(make("rubber", {0.08f, 0.08f, 0.09f, 1}, "", 0.05f));
        add(make("glass", {0.16f, 0.24f, 0.3f, 1}, "", 1.0f));
        add(make("plastic_black", {0.12f, 0.12f, 0.13f, 1}, "", 0.2f));
        // The last argument makes it unlit, so lamps show their full colour in the dark.
        add(make("headlight", {1.0f, 0.97f, 0.85f, 1}, "", 0.2f, {1, 1}, true));
        add(make("taillight", {0.9f, 0.08f, 0.06f, 1}, "", 0.2f, {1, 1}, true));
        add(make("indicator", {1.0f, 0.6f, 0.05f, 1}, "", 0.2f, {1, 1}, true));
        add(make("plate", {0.95f, 0.93f, 0.8f, 1}, "", 0.1f));
        add(make("interior", {0.2f, 0.18f, 0.17f, 1}, "", 0.05f));
        add(make("hazard", {1, 1, 1, 1}, "hazard", 0.2f));
        // ground and construction
        add(make("grass", {1, 1, 1, 1}, "grass", 0.0f, {0.125f, 0.125f}));
        // A scale of 0.2 repeats the texture once every 5 uv units.
        add(make("dirt", {1, 1, 1, 1}, "dirt", 0.0f, {0.2f, 0.2f}));
        add(make("asphalt", {1, 1, 1, 1}, "asphalt", 0.1f, {0.25f, 0.25f}));
        // The texture spans the road once per u unit and repeats every 8 units along v, so the
        // mesh's uvs must run u across and v along it.
        add(make("asphalt_road", {1, 1, 1, 1}, "road", 0.1f, {1, 0.125f}));
        add(make("track", {1, 1, 1, 1}, "track", 0.05f, {1, 0.25f}));
        add(make("concrete", {1, 1, 1, 1}, "concrete", 0.05f, {0.5f, 0.5f}));
        // Shares the concrete texture but is darker and ten times as glossy, 0.5 against 0.05.
        add(make("cement_wet", {0.58f, 0.58f, 0.56f, 1}, "concrete", 0.5f, {0.5f, 0.5f}));
        add(make("rock", {0.52f, 0.5f, 0.47f, 1}, "", 0.05f));
        add(make("rock_dark", {0.38f, 0.36f, 0.34f, 1}, "", 0.05f));
        add(make("sand", {0.82f, 0.72f, 0.52f, 1}, "", 0.0f));
        add(make("wood", {0.55f, 0.38f, 0.22f, 1}, "", 0.05f));
        add(make("bark", {0.36f, 0.25f, 0.16f, 1}, "", 0.0f));
        add(make("leaves", {0.25f, 0.52f, 0.2f, 1}, "", 0.0f));
        add(make("leaves_dark", {0.14f, 0.38f, 0.18f, 1}, "", 0.0f));
        add(make("cone_orange", {1.0f, 0.4f, 0.05f, 1}, "", 0.3f));
        add(make("reflective", {0.95f, 0.95f, 0.95f, 1}, "", 0.5f));
        add(make("arrow", {0.15f, 0.9f, 0.25f, 1}, "", 0.2f, {1, 1}, true));
        add(make("arrow_yellow", {1.0f, 0.85f, 0.1f, 1}, "", 0.2f, {1, 1}, true));
        add(make("skin", {0.87f, 0.67f, 0.52f, 1}, "", 0.1f));
        add(make("cloth_blue", {0.18f, 0.28f, 0.5f, 1}, "", 0.0f));
        add(make("vest", {1.0f, 0.55f, 0.05f, 1}, "", 0.2f));
        add(make("helmet", {1.0f, 0.85f, 0.1f, 1}, "", 0.5f));
        add(make("checker", {1, 1, 1, 1}, "checker", 0.1f));
        add(make("white", {1, 1, 1, 1}, "", 0.1f));
        add(make("black", {0.05f, 0.05f, 0.05f, 1}, "", 0.1f));
        return m;
    }();
    return lib;
}

// Returns -1 for anything that is not a hex digit, which parseHexColor uses to reject the text.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> parseHexColor(const std::string& t) {
    if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return std::nullopt;
    float ch[4] = {1, 1, 1, 1};
    // Both accepted lengths are odd, so i + 1 stays inside the text. "#ffcc00" gives 255/255 = 1,
    // 204/255 = 0.8 and 0, and alpha keeps its preset 1.
    for (size_t i = 1, k = 0; i < t.size(); i += 2, ++k) {
        const int hi = hexDigit(t[i]), lo = hexDigit(t[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[k] = float(hi * 16 + lo) / 255.f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::optional<Material> findMaterial(const std::string& name) {
    // A plain colour gets the struct defaults, including gloss 0.15 and no texture. Malformed hex
    // text falls through to the table and ends as not found.
    if (auto c = parseHexColor(name)) {
        Material m;
        m.name = name;
        m.color = *c;
        return m;
    }
    auto it = library().find(name);
    if (it == library().end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> materialNames() {
    std::vector<std::string> names;
    for (const auto& [name, m] : library()) names.push_back(name);
    // The hash map has no useful order of its own; sorting makes the list the same everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace rw
