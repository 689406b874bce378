#pragma once
// Draws the 2D layers over the scene (pictures, filled quads, text) and the 3D texts. A frame's 2D drawing goes
// up in one vertex upload and is drawn in runs of one kind and one texture, in the order given.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/result.hpp"
#include "platform/draw2d/draw_list_2d.hpp"
#include "platform/render/gl/gpu_resources.hpp"
#include "platform/render/gl/shader_program.hpp"

namespace rw {
class Font;
class TextMesh;
}  // namespace rw

namespace rw::gl {

class OverlayPass {
public:
    /// Fails with the reason when a program does not build or the fonts are missing.
    static Result<std::unique_ptr<OverlayPass>> create();
    ~OverlayPass();

    /// Layers in ascending order, in drawable pixels; returns the draw calls made.
    int drawLayers(std::vector<DrawList2D>& layers, int width, int height, GpuResources& gpu);
    /// One 3D text, `viewProjWorld` taking its local metres to the screen; returns the draw calls made.
    int drawText3D(const TextMesh& text, const Mat4& viewProjWorld, GpuResources& gpu);

private:
    enum class Kind { Picture, Fill, Glyph };
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color, outlineColor;
        Vec2 params;  ///< y: outline width in distance units (glyphs)
    };
    /// Consecutive vertices drawn with one program and one texture (none for fills, the atlas for glyphs).
    struct Run {
        Kind kind;
        GLuint texture;
        size_t first, count;
    };
    OverlayPass() = default;
    void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uv0, Vec2 uv1, const Color& color, const Color& outline,
                 Vec2 params);
    /// yFlip 1: screen pixels, y down from the anchor; -1: metres, y up, centred on the object.
    void addText(Font& font, const Text2D& t, float yFlip);
    /// Extends the last run or starts one, for the vertices added since `from`.
    void extendRun(Kind kind, GLuint texture, size_t from);
    /// Uploads the vertices and draws the runs; returns the draw calls made.
    int drawRuns(const Mat4& transform);

    std::unique_ptr<ShaderProgram> m_picture, m_fill, m_glyph;
    GLuint m_vao = 0, m_buffer = 0;
    std::vector<Vertex> m_vertices;
    std::vector<Run> m_runs;
    Font* m_regular = nullptr;
    Font* m_bold = nullptr;
};

}  // namespace rw::gl
