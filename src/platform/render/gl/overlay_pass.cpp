/*
 * Collects quads and laid-out text as vertices on the CPU, groups them into runs, then uploads
 * once and draws run by run. Both public draws share the vertex and run lists, which they clear
 * before filling. Layout can add glyphs to the font, so the atlas texture is fetched only after
 * the text has been added. 2D layers ignore depth and paint in order, while a 3D text is tested
 * against the scene's depth without writing it.
 */
#include "platform/render/gl/overlay_pass.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/font.hpp"
#include "platform/render/gl/shader_sources.hpp"
#include "platform/render/text_mesh.hpp"

namespace rw::gl {

namespace {
Vec4 v4(const Color& c) { return Vec4(c.r, c.g, c.b, c.a); }
// outline width in atlas distance units, for an outline of `basePixels` at the atlas' own size
float outlineUnits(float basePixels) {
    // Two base pixels give 2 * 26.67 / 255, about 0.21. The upper limit of about 0.60 keeps the
    // outline threshold 0.03 above zero, so the empty field far from a glyph is not painted.
    return std::clamp(basePixels * Font::kPerPixel / 255.f, 0.f, float(Font::kOnEdge) / 255.f - 0.03f);
}
}  // namespace

// Fonts and programs come before the GL buffers, so an early failure returns with both buffer
// names still 0. The font pointers are borrowed; the pass never deletes them.
Result<std::unique_ptr<OverlayPass>> OverlayPass::create() {
    std::unique_ptr<OverlayPass> p(new OverlayPass());
    for (const auto& [font, bold] : {std::pair{&p->m_regular, false}, {&p->m_bold, true}}) {
        const Result<Font*> loaded = defaultFont(bold);
        if (!loaded) return Failure{loaded.error()};
        *font = *loaded;
    }
    const struct {
        std::unique_ptr<ShaderProgram>* program;
        const char* name;
        const char* fragment;
    } programs[] = {{&p->m_picture, "overlay picture", shaders::kOverlayPictureFragment},
                    {&p->m_fill, "overlay fill", shaders::kOverlayFillFragment},
                    {&p->m_glyph, "overlay glyph", shaders::kOverlayGlyphFragment}};
    for (const auto& [program, name, fragment] : programs) {
        Result<std::unique_ptr<ShaderProgram>> built = ShaderProgram::build(name, shaders::kOverlayVertex, fragment);
        if (!built) return Failure{built.error()};
        *program = std::move(*built);
    }
    glGenVertexArrays(1, &p->m_vao);
    glGenBuffers(1, &p->m_buffer);
    glBindVertexArray(p->m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, p->m_buffer);
    const GLsizei stride = sizeof(Vertex);
    // Locations and component counts must match kOverlayVertex. The pointers remember m_buffer, so
    // drawRuns can refill that buffer without setting them again.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, outlineColor)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, params)));
    glBindVertexArray(0);
    return p;
}

OverlayPass::~OverlayPass() {
    if (m_buffer) glDeleteBuffers(1, &m_buffer);
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
}

// Corners go round the quad: a takes uv0, c the opposite uv1. The two triangles are abc and acd;
// their winding depends on the y direction, so callers turn culling off.
void OverlayPass::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uv0, Vec2 uv1, const Color& color,
                          const Color& outline, Vec2 params) {
    const Vec4 col = v4(color), oc = v4(outline);
    const Vertex va{a, {uv0.x, uv0.y}, col, oc, params}, vb{b, {uv1.x, uv0.y}, col, oc, params};
    const Vertex vc{c, {uv1.x, uv1.y}, col, oc, params}, vd{d, {uv0.x, uv1.y}, col, oc, params};
    m_vertices.insert(m_vertices.end(), {va, vb, vc, va, vc, vd});
}

void OverlayPass::addText(Font& font, const Text2D& t, float yFlip) {
    Vec2 size;
    const auto quads = layoutText(font, t.utf8, t.pixelSize, t.align, &size);
    // Scale from atlas to output size. At pixelSize 20, k is 0.5, so a 1 pixel outline becomes 2
    // base pixels before conversion to distance units.
    const float k = t.pixelSize / Font::kBasePixels;
    const Vec2 params(1, t.outline > 0 ? outlineUnits(t.outline / std::max(k, 1e-4f)) : 0);
    // 3D text is centred on its object vertically; screen text hangs from its anchor
    const float yShift = yFlip < 0 ? size.y * 0.5f : 0;
    for (const GlyphQuad& q : quads) {
        // With yFlip 1 this is anchor.y + y. With -1 it is anchor.y + size.y / 2 - y, so text 2
        // high runs from 1 above the anchor to 1 below.
        auto P = [&](float x, float y) { return Vec3(t.anchor.x + x, (yShift - y) * -yFlip + t.anchor.y, 0); };
        addQuad(P(q.min.x, q.min.y), P(q.max.x, q.min.y), P(q.max.x, q.max.y), P(q.min.x, q.max.y), q.uvMin, q.uvMax,
                t.color, t.outlineColor, params);
    }
}

void OverlayPass::extendRun(Kind kind, GLuint texture, size_t from) {
    const size_t added = m_vertices.size() - from;
    // Blank text or an empty string adds no quads and must not leave an empty run.
    if (added == 0) return;
    // Only the last run may grow: joining an earlier one would change the paint order. Fill, fill,
    // picture, fill makes three runs.
    if (!m_runs.empty() && m_runs.back().kind == kind && m_runs.back().texture == texture)
        m_runs.back().count += added;
    else
        m_runs.push_back({kind, texture, from, added});
}

int OverlayPass::drawRuns(const Mat4& transform) {
    if (m_runs.empty()) return 0;
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(Vertex)), m_vertices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    const ShaderProgram* current = nullptr;
    for (const Run& r : m_runs) {
        ShaderProgram& p = r.kind == Kind::Picture ? *m_picture : r.kind == Kind::Fill ? *m_fill : *m_glyph;
        // Uniforms belong to a program, so they are set on each switch; runs that differ only in
        // texture skip this.
        if (&p != current) {
            p.use();
            glUniformMatrix4fv(p.uniform("uTransform"), 1, GL_FALSE, glm::value_ptr(transform));
            if (r.kind != Kind::Fill) glUniform1i(p.uniform("uTexture"), 0);
            if (r.kind == Kind::Glyph) glUniform1f(p.uniform("uEdge"), float(Font::kOnEdge) / 255.f);
            current = &p;
        }
        if (r.kind != Kind::Fill) glBindTexture(GL_TEXTURE_2D, r.texture);
        glDrawArrays(GL_TRIANGLES, GLint(r.first), GLsizei(r.count));
    }
    const int calls = int(m_runs.size());
    m_runs.clear();
    m_vertices.clear();
    return calls;
}

int OverlayPass::drawLayers(std::vector<DrawList2D>& layers, int width, int height, GpuResources& gpu) {
    // Reorders the caller's vector; layers of equal order keep the sequence they were given in.
    std::stable_sort(layers.begin(), layers.end(), [](const DrawList2D& a, const DrawList2D& b) { return a.order < b.order; });
    m_vertices.clear();
    m_runs.clear();
    Font& font = *m_regular;
    for (DrawList2D& layer : layers) {
        for (const DrawItem2D& item : layer.items) {
            const size_t from = m_vertices.size();
            if (item.kind == DrawItem2D::Kind::Text) {
                addText(font, item.text, 1);
                extendRun(Kind::Glyph, 0, from);  // the atlas is known once every text is laid out
                continue;
            }
            const Quad2D& q = item.quad;
            if (q.color.a <= 0) continue;  // an invisible quad (a press blocker, say) would still cost its pixels
            const bool picture = q.image != nullptr;
            addQuad({q.min.x, q.min.y, 0}, {q.max.x, q.min.y, 0}, {q.max.x, q.max.y, 0}, {q.min.x, q.max.y, 0},
                    picture ? q.uvMin : Vec2(0), picture ? q.uvMax : Vec2(0), q.color, q.color, Vec2(0));
            extendRun(picture ? Kind::Picture : Kind::Fill, picture ? gpu.image(*q.image) : 0, from);
        }
    }
    // Laying out may have added glyphs: the atlas goes up after the last text and before any draw.
    const GLuint atlas = gpu.fontAtlas(font);
    // Text runs were recorded with texture 0, which let neighbouring texts merge. One atlas serves
    // them all because layers use only the regular font.
    for (Run& r : m_runs)
        if (r.kind == Kind::Glyph) r.texture = atlas;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one: 0.5 drawn over an opaque 1 stays 1, where the colour
    // factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Bottom and top are swapped so that (0, 0) is the top-left pixel and y grows downwards.
    const int calls = drawRuns(glm::ortho(0.f, float(width), float(height), 0.f, -1.f, 1.f));
    glDisable(GL_BLEND);
    return calls;
}

int OverlayPass::drawText3D(const TextMesh& text, const Mat4& viewProjWorld, GpuResources& gpu) {
    Font& f = text.bold ? *m_bold : *m_regular;
    Text2D t;
    t.utf8 = text.text;
    t.pixelSize = std::max(text.size, 1e-3f);
    t.color = text.color;
    t.align = text.align;
    // The outline is a fraction of the text size: 0.05 at size 0.4 is 0.02, which addText turns
    // into 2 base pixels, the same at other ordinary sizes.
    t.outline = text.outline * t.pixelSize;
    t.outlineColor = text.outlineColor;
    m_vertices.clear();
    m_runs.clear();
    addText(f, t, -1);
    extendRun(Kind::Glyph, gpu.fontAtlas(f), 0);
    glEnable(GL_DEPTH_TEST);
    // Nearer meshes still hide the text, but the transparent margins of its quads leave no depth
    // to block what is drawn later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const int calls = drawRuns(viewProjWorld);
    // Depth writes go back on because the mask also governs depth clears.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return calls;
}

}  // namespace rw::gl
