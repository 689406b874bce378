#pragma once
// GL copies of meshes and pictures, made on first use and kept until the renderer goes.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw2d/draw_list_2d.hpp"
#include "platform/render/gl/gl.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/texture_name.hpp"

namespace rw {
class Font;
}

namespace rw::gl {

struct GpuMesh {
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    MeshPtr mesh;  ///< keeps meshes made in code alive while their copy exists
};

class GpuResources {
public:
    GpuResources() = default;
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    /// The mesh's vertex array, with the per-instance attributes (4..9) enabled; the caller points them.
    GpuMesh& mesh(const MeshPtr& mesh);
    /// A library texture by name; "" and unknown names give plain white (unknown ones logged once).
    GLuint texture(const TextureName& name);
    /// A 2D picture by id, uploaded the first time it is seen.
    GLuint image(const Image2D& image);
    /// The font's glyph atlas, uploaded again whenever glyphs were added.
    GLuint fontAtlas(Font& font);

    int textureCount() const;
    int meshCount() const { return int(m_meshes.size()); }

private:
    GLuint upload(const Image2D& image, bool repeat);
    std::unordered_map<const Mesh*, GpuMesh> m_meshes;
    std::vector<GLuint> m_textures;                          ///< by library id; 0 where not made yet
    std::unordered_map<std::string, GLuint> m_unknownTextures;  ///< by name: each is logged once
    std::unordered_map<uint64_t, GLuint> m_images;
    struct Atlas {
        GLuint id = 0;
        uint64_t version = 0;
    };
    std::unordered_map<const Font*, Atlas> m_atlases;
};

}  // namespace rw::gl
