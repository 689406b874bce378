/*
 * Turns 2D draw items and 3D labels into textured triangles and draws them with one shader
 * program. Geometry gathers in a shared vertex list through addQuad and addText, and flush uploads
 * that list, draws it with one texture and one transform, then empties it. A batch therefore ends
 * whenever the next item needs another texture. Text has to be laid out before its atlas is
 * requested, because layout can add glyphs. Both draw entry points select the program and the
 * blend state before flushing.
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
    // Clamping keeps the outer edge at least 0.03 above distance zero. A wider outline would
    // otherwise reach the texels that hold no distance and fill the whole glyph quad.
    return std::clamp(basePixels * Font::kPerPixel / 255.f, 0.f, float(Font::kOnEdge) / 255.f - 0.03f);
}
}  // namespace

// Needs a current GL context. Any early return destroys the half-built pass, whose destructor
// skips handles that are still zero. The fonts are held as plain pointers and are not released
// here.
std::unique_ptr<OverlayPass> OverlayPass::create(std::string& error) {
    std::unique_ptr<OverlayPass> p(new OverlayPass());
    p->m_regular = defaultFont(false, &error);
    p->m_bold = p->m_regular ? defaultFont(true, &error) : nullptr;
    if (!p->m_bold) return nullptr;
    p->m_program = ShaderProgram::build("overlay", shaders::kOverlayVertex, shaders::kOverlayFragment, error);
    if (!p->m_program) return nullptr;
    glGenVertexArrays(1, &p->m_vao);
    glGenBuffers(1, &p->m_buffer);
    // The vertex array records the attribute setup below, and each pointer call captures the
    // buffer bound at that moment, so both binds come first. Locations 0 to 4 must match the
    // inputs of the overlay vertex shader.
    glBindVertexArray(p->m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, p->m_buffer);
    const GLsizei stride = sizeof(Vertex);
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

// Corners go round the quad: a takes uv0, c takes uv1, and b and d mix the two. The diagonal a-c
// is shared by both triangles, so passing the corners in another order would fold the quad.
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
    const float k = t.pixelSize / Font::kBasePixels;
    // Dividing by k turns an outline in output units into pixels at the atlas' own size: text at
    // twice kBasePixels has k = 2, so an outline of 4 becomes 2. The lower bound avoids a division
    // by zero.
    const Vec2 params(1, t.outline > 0 ? outlineUnits(t.outline / std::max(k, 1e-4f)) : 0);
    // 3D text is centred on its object vertically; screen text hangs from its anchor
    const float yShift = yFlip < 0 ? size.y * 0.5f : 0;
    for (const GlyphQuad& q : quads) {
        // With yFlip 1 this gives anchor.y + y. With -1 it gives anchor.y + size.y / 2 - y, so a
        // block 2 high runs from +1 at its top to -1 at its bottom.
        auto P = [&](float x, float y) { return Vec3(t.anchor.x + x, (yShift - y) * -yFlip + t.anchor.y, 0); };
        addQuad(P(q.min.x, q.min.y), P(q.max.x, q.min.y), P(q.max.x, q.max.y), P(q.min.x, q.max.y), q.uvMin, q.uvMax,
                t.color, t.outlineColor, params);
    }
}

// The program must already be in use, since the uniform goes to the current one. An empty list
// costs no draw call, which lets callers flush freely at a texture change.
int OverlayPass::flush(GLuint texture, const Mat4& transform) {
    if (m_vertices.empty()) return 0;
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(Vertex)), m_vertices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniformMatrix4fv(m_program->uniform("uTransform"), 1, GL_FALSE, glm::value_ptr(transform));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(m_vertices.size()));
    m_vertices.clear();
    return 1;
}

int OverlayPass::drawLayers(std::vector<DrawList2D>& layers, int width, int height, GpuResources& gpu) {
    // Stable, so layers with equal order keep the sequence they were given in. The caller's vector
    // itself is reordered.
    std::stable_sort(layers.begin(), layers.end(), [](const DrawList2D& a, const DrawList2D& b) { return a.order < b.order; });
    m_program->use();
    glUniform1i(m_program->uniform("uTexture"), 0);
    glUniform1f(m_program->uniform("uEdge"), float(Font::kOnEdge) / 255.f);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 drawn over an opaque 1 gives
    // 0.5 + 0.5 = 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Bottom and top are swapped to make y grow downwards: pixel (0, 0) lands in the upper left
    // corner.
    const Mat4 ortho = glm::ortho(0.f, float(width), float(height), 0.f, -1.f, 1.f);
    // Centre of the atlas' first texel. Filled quads sample it as a glyph, so it has to hold a
    // distance above the edge for them to come out solid.
    const Vec2 white(0.5f / float(Font::kAtlasSize));
    int calls = 0;
    GLuint current = 0;
    for (DrawList2D& layer : layers) {
        for (const DrawItem2D& item : layer.items) {
            GLuint tex;
            if (item.kind == DrawItem2D::Kind::Text) {
                Font& f = *m_regular;
                // glyphs first: laying out may add to the atlas, which must be uploaded before drawing
                const size_t before = m_vertices.size();
                addText(f, item.text, 1);
                tex = gpu.fontAtlas(f);
                if (tex != current && before > 0) {
                    // The new glyphs already sit behind vertices that belong to the previous
                    // texture. They are set aside while the older part is drawn, then become the
                    // start of the next batch.
                    std::vector<Vertex> added(m_vertices.begin() + long(before), m_vertices.end());
                    m_vertices.resize(before);
                    calls += flush(current, ortho);
                    m_vertices = std::move(added);
                }
                current = tex;
                continue;
            }
            const Quad2D& q = item.quad;
            const bool picture = q.image != nullptr;
            // Filled quads borrow the regular font's atlas, so panels and the text on them can
            // share a batch.
            tex = picture ? gpu.image(*q.image) : gpu.fontAtlas(*m_regular);
            if (tex != current) {
                calls += flush(current, ortho);
                current = tex;
            }
            addQuad({q.min.x, q.min.y, 0}, {q.max.x, q.min.y, 0}, {q.max.x, q.max.y, 0}, {q.min.x, q.max.y, 0},
                    picture ? q.uvMin : white, picture ? q.uvMax : white, q.color, q.color, Vec2(picture ? 0 : 1, 0));
        }
    }
    calls += flush(current, ortho);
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
    // The outline is a fraction of the text size. addText divides the size out again, so its
    // relative width is the same for large and small labels.
    t.outline = text.outline * t.pixelSize;
    t.outlineColor = text.outlineColor;
    m_vertices.clear();
    addText(f, t, -1);
    const GLuint tex = gpu.fontAtlas(f);
    m_program->use();
    glUniform1i(m_program->uniform("uTexture"), 0);
    glUniform1f(m_program->uniform("uEdge"), float(Font::kOnEdge) / 255.f);
    glEnable(GL_DEPTH_TEST);
    // Scene depth still hides the text, but the quads write none: their transparent margins would
    // otherwise block whatever is drawn behind them later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const int calls = flush(tex, viewProjWorld);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return calls;
}

}  // namespace rw::gl
