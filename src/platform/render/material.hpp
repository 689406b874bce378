#pragma once
// Surface looks: a colour, an optional procedural texture with its offset and scale, and a few shading knobs.
// Scenes name materials from the library ("paint_red", "asphalt_road") or give a plain colour ("#ffcc00").
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/texture_name.hpp"

namespace rw {

struct Material {
    std::string name;
    Color color;
    TextureName texture;           ///< procedural texture name; empty for none
    Vec2 textureScale{1, 1};       ///< uv multiplier (tiles per uv unit)
    Vec2 textureOffset{0, 0};      ///< the main texture's offset; scrolling surfaces animate it
    float gloss = 0.15f;           ///< specular strength, 0 for matte
    bool unlit = false;            ///< lamps, arrows: full colour whatever the light
};

/// The built-in materials by name, and "#rrggbb" / "#rrggbbaa" plain colours. Empty when unknown or malformed.
std::optional<Material> findMaterial(const std::string& name);
/// Every built-in material name, sorted.
std::vector<std::string> materialNames();
/// "#rrggbb" or "#rrggbbaa"; empty for anything else.
std::optional<Color> parseHexColor(const std::string& text);

}  // namespace rw
