/*
 * Loads TrueType fonts, draws glyphs on demand into one distance-field atlas, and lays text out as
 * quads. load() checks the file and takes the metrics at a base pixel size; glyph() fills the
 * atlas and caches each code point. layoutText() scales those base-size results to the size asked
 * for, so one atlas entry serves every text size.
 */
#include "platform/render/font.hpp"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "platform/core/log.hpp"
#include "platform/render/utf8.hpp"

namespace rw {

namespace {
// Reads four bytes, highest first; the caller must make sure that at + 3 is inside the data.
uint32_t be32(const std::vector<unsigned char>& d, size_t at) {
    return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | uint32_t(d[at + 3]);
}

// stb_truetype trusts the file's table directory; check that it lies inside the file before handing it over.
bool plausibleFont(const std::vector<unsigned char>& d) {
    if (d.size() < 12) return false;
    const uint32_t tag = be32(d, 0);
    if (tag != 0x00010000u && tag != 0x74727565u /* true */ && tag != 0x4F54544Fu /* OTTO */) return false;
    const size_t tables = size_t(d[4]) << 8 | d[5];
    // The directory is a 12-byte header and 16 bytes per table, so ten tables need 172 bytes. This
    // check also keeps the reads in the loop below in bounds.
    if (tables == 0 || 12 + tables * 16 > d.size()) return false;
    for (size_t i = 0; i < tables; ++i) {
        const size_t rec = 12 + i * 16;
        // Held in 64 bits so that the sum of two large 32-bit values cannot wrap round and pass
        // the test.
        const uint64_t offset = be32(d, rec + 8), length = be32(d, rec + 12);
        if (offset + length > d.size()) return false;
    }
    return true;
}
}  // namespace

// The font info points into data, so the bytes must stay in place and unchanged for as long as the
// info is used.
struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

// Defined here because destroying the owned Impl needs its complete type.
Font::~Font() = default;

Result<std::unique_ptr<Font>> Font::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure{path + ": cannot open the font file"};
    std::unique_ptr<Font> f(new Font());
    f->m_impl = std::make_unique<Impl>();
    f->m_impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto& d = f->m_impl->data;
    const int offset = plausibleFont(d) ? stbtt_GetFontOffsetForIndex(d.data(), 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&f->m_impl->info, d.data(), offset))
        return Failure{path + ": not a TrueType font"};
    f->m_path = path;
    f->m_scale = stbtt_ScaleForPixelHeight(&f->m_impl->info, kBasePixels);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f->m_impl->info, &ascent, &descent, &gap);
    f->m_ascent = float(ascent) * f->m_scale;
    // stb_truetype gives descent as a negative number below the baseline, so subtracting it adds
    // to the height.
    f->m_lineHeight = float(ascent - descent + gap) * f->m_scale;
    f->m_atlas.assign(size_t(kAtlasSize * kAtlasSize), 0);
    // a solid texel at (0, 0) lets the renderer draw untextured quads with the same shader
    f->m_shelfX = 4;
    // The starting x and this height keep the first glyphs, and the shelf after them, clear of the
    // solid corner texels.
    f->m_shelfHeight = 4;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) f->m_atlas[size_t(y * kAtlasSize + x)] = 255;
    return f;
}

// Glyphs are packed left to right on shelves, each as tall as its tallest glyph, with a one-texel
// gap between neighbours. A glyph without an image, such as a space, keeps just its advance.
const Font::Glyph& Font::glyph(uint32_t cp) {
    if (auto it = m_glyphs.find(cp); it != m_glyphs.end()) return it->second;
    stbtt_fontinfo& info = m_impl->info;
    const int index = stbtt_FindGlyphIndex(&info, int(cp));  // 0: the font's missing-glyph box
    Glyph g;
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &lsb);
    g.advance = float(advance) * m_scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetGlyphSDF(&info, m_scale, index, kPadding, kOnEdge, kPerPixel, &w, &h, &xoff, &yoff);
    if (sdf && w > 0 && h > 0) {
        // No room left in this row: open a new shelf below the tallest glyph of the current one.
        if (m_shelfX + w + 1 > kAtlasSize) {
            m_shelfX = 0;
            m_shelfY += m_shelfHeight + 1;
            m_shelfHeight = 0;
        }
        if (m_shelfY + h + 1 > kAtlasSize) {
            log::error("{}: glyph atlas full, U+{:04X} not drawn", m_path, cp);
        } else {
            for (int y = 0; y < h; ++y)
                std::memcpy(&m_atlas[size_t((m_shelfY + y) * kAtlasSize + m_shelfX)], sdf + y * w, size_t(w));
            const float inv = 1.f / float(kAtlasSize);
            g.uvMin = Vec2(float(m_shelfX), float(m_shelfY)) * inv;
            g.uvMax = Vec2(float(m_shelfX + w), float(m_shelfY + h)) * inv;
            g.offset = Vec2(float(xoff), float(yoff));
            g.size = Vec2(float(w), float(h));
            m_shelfX += w + 1;
            m_shelfHeight = std::max(m_shelfHeight, h);
            // Goes up with each glyph written, so a holder of an atlas copy can tell that it is
            // out of date.
            ++m_version;
        }
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    // Glyphs that did not fit are cached too, so each code point logs the full atlas once and
    // still takes up its width.
    return m_glyphs.emplace(cp, g).first->second;
}

float Font::kerning(uint32_t a, uint32_t b) const {
    return float(stbtt_GetCodepointKernAdvance(&m_impl->info, int(a), int(b))) * m_scale;
}

std::vector<GlyphQuad> layoutText(Font& font, const std::string& utf8, float px, TextAlign align, Vec2* size) {
    std::vector<GlyphQuad> quads;
    const float k = px / Font::kBasePixels;
    const std::vector<uint32_t> cps = decodeUtf8(utf8);
    float widest = 0;
    int lines = 0;
    size_t start = 0;
    // The test allows start to equal the size, so empty text counts as one line and a trailing
    // newline adds an empty one.
    while (start <= cps.size()) {
        size_t end = start;
        while (end < cps.size() && cps[end] != '\n') ++end;
        // measure, then place, so the alignment knows the line's width
        float width = 0;
        for (size_t i = start; i < end; ++i) {
            width += font.glyph(cps[i]).advance * k;
            if (i + 1 < end) width += font.kerning(cps[i], cps[i + 1]) * k;
        }
        float x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? -width * 0.5f : -width;
        // With a line height of 40, an ascent of 30 and k = 0.5, the second line's baseline is at
        // 35.
        const float baseline = (float(lines) * font.lineHeight() + font.ascent()) * k;
        for (size_t i = start; i < end; ++i) {
            const Font::Glyph& g = font.glyph(cps[i]);
            if (g.size.x > 0) {
                GlyphQuad q;
                q.min = Vec2(x, baseline) + g.offset * k;
                q.max = q.min + g.size * k;
                q.uvMin = g.uvMin;
                q.uvMax = g.uvMax;
                quads.push_back(q);
            }
            x += g.advance * k;
            // Must add the same advances and kerning as the measuring loop, or centred and
            // right-aligned lines would be off.
            if (i + 1 < end) x += font.kerning(cps[i], cps[i + 1]) * k;
        }
        widest = std::max(widest, width);
        ++lines;
        if (end >= cps.size()) break;
        start = end + 1;
    }
    if (size) *size = Vec2(widest, float(lines) * font.lineHeight() * k);
    return quads;
}

// Runs the full layout, so measuring also draws glyphs not yet seen into the atlas.
float measureText(Font& font, const std::string& utf8, float px) {
    Vec2 size;
    layoutText(font, utf8, px, TextAlign::Left, &size);
    return size.x;
}

Result<Font*> defaultFont(bool bold) {
    struct Slot {
        std::unique_ptr<Font> font;
        std::string error;
        bool tried = false;
    };
    static Slot slots[2];
    Slot& s = slots[bold ? 1 : 0];
    // Each weight is loaded once, on first request. A failure is remembered as well, and later
    // calls return the same error without touching the disk. The slot keeps ownership of the font.
    if (!s.tried) {
        s.tried = true;
        const char* dir = "/usr/share/fonts/truetype/dejavu/";
        Result<std::unique_ptr<Font>> loaded =
            Font::load(std::string(dir) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"));
        if (loaded)
            s.font = std::move(*loaded);
        else
            s.error = loaded.error();
    }
    if (!s.font) return Failure{s.error};
    return s.font.get();
}

}  // namespace rw
