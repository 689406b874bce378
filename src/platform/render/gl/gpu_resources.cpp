/*
 * Turns meshes, named textures, pictures and font atlases into GL objects on first request and
 * hands back the cached object afterwards. Each kind has its own map or table, and the two picture
 * paths share one upload routine that also builds the mip chain. Font atlases differ: their
 * texture is refilled in place when the font's version has moved on. The requests and the
 * destructor all issue GL calls, so the context must be current for both.
 */
#include "platform/render/gl/gpu_resources.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/render/font.hpp"
#include "platform/render/mip_chain.hpp"
#include "platform/render/scene_collector.hpp"
#include "platform/render/texture_library.hpp"

namespace rw::gl {

GpuResources::~GpuResources() {
    for (auto& [m, g] : m_meshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vertexBuffer);
        glDeleteBuffers(1, &g.indexBuffer);
    }
    for (GLuint t : m_textures)
        if (t) glDeleteTextures(1, &t);
    for (auto& [n, t] : m_unknownTextures) glDeleteTextures(1, &t);
    for (auto& [n, t] : m_images) glDeleteTextures(1, &t);
    for (auto& [n, a] : m_atlases) glDeleteTextures(1, &a.id);
}

GpuMesh& GpuResources::mesh(const MeshPtr& mesh) {
    // The key is a raw address; the MeshPtr stored in the entry keeps that address from being
    // reused by another mesh while the entry exists.
    auto it = m_meshes.find(mesh.get());
    if (it != m_meshes.end()) return it->second;
    GpuMesh g;
    g.mesh = mesh;
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(Vertex)), mesh->vertices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glGenBuffers(1, &g.indexBuffer);
    // The index buffer binding is recorded in the vertex array, so it must be bound while the
    // array is. The vertex buffer is captured by each glVertexAttribPointer call instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)), mesh->indices.data(),
                 GL_STATIC_DRAW);
    // Divisor 1 advances these once per instance: 4 to 7 hold the model matrix columns, 8 the
    // colour, 9 the uv transform.
    for (GLuint a = 4; a <= 9; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return m_meshes.emplace(mesh.get(), std::move(g)).first->second;
}

// Sends level 0 and then every smaller level down to 1x1. The mipmapped filter needs the full
// chain, or GL treats the texture as incomplete.
GLuint GpuResources::upload(const Image2D& img, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    MipLevel level{img.width, img.height, {}};
    const uint8_t* above = img.rgba.data();
    for (GLint n = 1; level.width > 1 || level.height > 1; ++n) {
        // `above` may point into `level` itself: halveLevel reads it before the assignment
        // replaces the old pixels, and the pointer is refreshed afterwards.
        level = halveLevel(above, level.width, level.height);
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.rgba.data());
        above = level.rgba.data();
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return id;
}

GLuint GpuResources::texture(const TextureName& name) {
    if (name.id() == TextureName::kUnknown) {
        // Unknown names share one id, so they are told apart by string. Each gets its own white
        // texture, whose entry also stops a second log line.
        auto it = m_unknownTextures.find(name.str());
        if (it != m_unknownTextures.end()) return it->second;
        log::error("renderer: unknown texture '{}', drawn plain white", name.str());
        const GLuint id = upload(*findTexture("white"), true);
        m_unknownTextures.emplace(name.str(), id);
        return id;
    }
    // Grow before taking the reference below, since a resize can move the elements. New slots hold
    // 0, meaning not made yet.
    if (name.id() >= m_textures.size()) m_textures.resize(name.id() + 1, 0);
    GLuint& id = m_textures[name.id()];
    if (!id) {
        const Image2D* img = findTexture(name.empty() ? "white" : name.str());
        if (!img) log::error("renderer: texture '{}' has an id but no picture, drawn plain white", name.str());
        id = upload(img ? *img : *findTexture("white"), true);
    }
    return id;
}

int GpuResources::textureCount() const {
    // Growing the table leaves gaps: using only ids 2 and 5 gives six slots but two textures.
    const auto made = std::count_if(m_textures.begin(), m_textures.end(), [](GLuint t) { return t != 0; });
    return int(size_t(made) + m_unknownTextures.size() + m_images.size() + m_atlases.size());
}

GLuint GpuResources::image(const Image2D& img) {
    auto it = m_images.find(img.id);
    if (it != m_images.end()) return it->second;
    // GL would read past the end of a short buffer: a 2x2 picture needs 16 bytes. A longer one is
    // accepted.
    if (img.width <= 0 || img.height <= 0 || img.rgba.size() < size_t(img.width * img.height * 4)) {
        log::error("renderer: picture {} is {}x{} with {} bytes, drawn plain white", img.id, img.width, img.height,
                   img.rgba.size());
        // The white texture is not stored under this id, so a later valid picture with the same id
        // is still uploaded.
        return texture("");
    }
    const GLuint id = upload(img, false);
    m_images.emplace(img.id, id);
    return id;
}

GLuint GpuResources::fontAtlas(Font& font) {
    Atlas& a = m_atlases[&font];
    if (a.id && a.version == font.atlasVersion()) return a.id;
    if (!a.id) {
        glGenTextures(1, &a.id);
        glBindTexture(GL_TEXTURE_2D, a.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, a.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The whole atlas is sent again under the same texture name, so ids returned earlier stay
    // usable. It has no mip levels, hence the plain linear filter above.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 font.atlas().data());
    a.version = font.atlasVersion();
    return a.id;
}

}  // namespace rw::gl
