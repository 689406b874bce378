#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/result.hpp"
#include "platform/render/gl/gl.hpp"

namespace rw::gl {

/// A linked vertex + fragment program; uniform locations looked up once each.
class ShaderProgram {
public:
    /// Fails with "shader 'name': <compiler log line>" when a stage fails to compile or link.
    static Result<std::unique_ptr<ShaderProgram>> build(const std::string& name, const char* vertex,
                                                        const char* fragment);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(m_id); }
    GLint uniform(const char* name);

private:
    ShaderProgram() = default;
    GLuint m_id = 0;
    struct Uniform {
        std::string name;
        GLint location;
    };
    /// A program has a dozen at most: a short scan of compares needs no key string made and hashed per call.
    std::vector<Uniform> m_uniforms;
};

/// A program compiled the first time a frame needs it, so a scene pays only for the programs it draws with
/// (a 2D menu never compiles the lit, shadow, sky or particle ones).
class LazyProgram {
public:
    LazyProgram(const char* name, const char* vertex, const char* fragment)
        : m_name(name), m_vertex(vertex), m_fragment(fragment) {}
    /// The program; null when it does not build, the reason logged once and what it draws left out.
    ShaderProgram* get();

private:
    const char* m_name;
    const char* m_vertex;
    const char* m_fragment;
    std::unique_ptr<ShaderProgram> m_program;
    bool m_failed = false;
};

}  // namespace rw::gl
