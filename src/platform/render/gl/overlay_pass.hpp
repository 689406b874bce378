#pragma once
// Draws the 2D layers over the scene (pictures, filled quads, text in a batch per texture run) and the 3D
// texts, all with one program.
#include <memory>
#include <string>
#include <vector>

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
    /// Null with the reason when the program does not build or the fonts are missing.
    static std::unique_ptr<OverlayPass> create(std::string& error);
    ~OverlayPass();

    /// Layers in ascending order, in drawable pixels; returns the draw calls made.
    int drawLayers(std::vector<DrawList2D>& layers, int width, int height, GpuResources& gpu);
    /// One 3D text, `viewProjWorld` taking its local metres to the screen; returns the draw calls made.
    int drawText3D(const TextMesh& text, const Mat4& viewProjWorld, GpuResources& gpu);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color, outlineColor;
        Vec2 params;  ///< mode (0 picture, 1 glyph), outline width in distance units
    };
    OverlayPass() = default;
    void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uv0, Vec2 uv1, const Color& color, const Color& outline,
                 Vec2 params);
    /// yFlip 1: screen pixels, y down from the anchor; -1: metres, y up, centred on the object.
    void addText(Font& font, const Text2D& t, float yFlip);
    int flush(GLuint texture, const Mat4& transform);

    std::unique_ptr<ShaderProgram> m_program;
    GLuint m_vao = 0, m_buffer = 0;
    std::vector<Vertex> m_vertices;
    Font* m_regular = nullptr;
    Font* m_bold = nullptr;
};

}  // namespace rw::gl
