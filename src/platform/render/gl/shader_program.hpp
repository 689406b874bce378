#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/gl/gl.hpp"

namespace rw::gl {

/// A linked vertex + fragment program; uniform locations looked up once each.
class ShaderProgram {
public:
    /// Null with "shader 'name': <compiler log line>" when a stage fails to compile or link.
    static std::unique_ptr<ShaderProgram> build(const std::string& name, const char* vertex, const char* fragment,
                                                std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(m_id); }
    GLint uniform(const char* name);

private:
    ShaderProgram() = default;
    GLuint m_id = 0;
    std::unordered_map<std::string, GLint> m_uniforms;
};

}  // namespace rw::gl
