#pragma once
// TrueType text through stb_truetype: glyphs are rendered once, as signed-distance fields, into one atlas,
// so any size and an outline come from the same pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/result.hpp"
#include "platform/draw2d/draw_list_2d.hpp"

namespace rw {

class Font {
public:
    static constexpr float kBasePixels = 40;  ///< glyph height the atlas is rendered at
    static constexpr int kPadding = 6;        ///< distance-field margin in atlas pixels (the widest outline)
    static constexpr int kAtlasSize = 1024;
    /// Atlas value at the glyph edge and per pixel of distance, on a 0..255 scale.
    static constexpr int kOnEdge = 160;
    static constexpr float kPerPixel = 160.f / float(kPadding);

    struct Glyph {
        Vec2 uvMin{0}, uvMax{0};
        Vec2 offset{0};  ///< quad top-left from the pen on the baseline, base pixels, y down
        Vec2 size{0};    ///< quad size, base pixels (0 for blanks)
        float advance = 0;
    };

    /// Reads the font file; fails with a one-line reason naming the file when it cannot.
    static Result<std::unique_ptr<Font>> load(const std::string& path);
    ~Font();

    /// The glyph for a code point, rendered into the atlas on first use; the font's missing-glyph box for
    /// code points it lacks.
    const Glyph& glyph(uint32_t codepoint);
    float kerning(uint32_t left, uint32_t right) const;  ///< base pixels
    float ascent() const { return m_ascent; }            ///< base pixels above the baseline
    float lineHeight() const { return m_lineHeight; }    ///< base pixels from one baseline to the next
    const std::string& path() const { return m_path; }

    /// R8 atlas, kAtlasSize squared; the version changes whenever glyphs are added.
    const std::vector<uint8_t>& atlas() const { return m_atlas; }
    uint64_t atlasVersion() const { return m_version; }
    size_t glyphCount() const { return m_glyphs.size(); }

private:
    Font() = default;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_path;
    std::vector<uint8_t> m_atlas;
    uint64_t m_version = 1;
    std::unordered_map<uint32_t, Glyph> m_glyphs;
    int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
    float m_scale = 1, m_ascent = 0, m_lineHeight = 0;
};

struct GlyphQuad {
    Vec2 min{0}, max{0};  ///< pixels; x from the anchor, y down from the top of the first line
    Vec2 uvMin{0}, uvMax{0};
};

/// Lays out UTF-8 text (lines split at '\n') at `pixelSize` line height, each line aligned about x = 0.
/// `size`, when given, receives the width of the widest line and the total height.
std::vector<GlyphQuad> layoutText(Font& font, const std::string& utf8, float pixelSize, TextAlign align,
                                  Vec2* size = nullptr);
/// Width in pixels of the widest line.
float measureText(Font& font, const std::string& utf8, float pixelSize);

/// The system DejaVu fonts, loaded once; fails with the reason when the file is missing.
Result<Font*> defaultFont(bool bold);

}  // namespace rw
