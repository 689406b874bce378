/*
 * Compiles a vertex and a fragment stage, links them and reports a failure as one line naming the
 * shader and the step. The lazy wrapper puts off that build until the first request and remembers
 * either outcome. Uniform lookups are cached per program, so they are valid for its single link.
 */
#include "platform/render/gl/shader_program.hpp"

#include <vector>

#include "platform/core/log.hpp"

namespace rw::gl {

namespace {
// A log that is empty, or starts with a newline, becomes "unknown error".
std::string firstLine(std::string log) {
    const size_t nl = log.find('\n');
    if (nl != std::string::npos) log.resize(nl);
    return log.empty() ? "unknown error" : log;
}

// On success the caller owns the shader object; on failure it is deleted here.
Result<GLuint> compile(GLenum stage, const char* source) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so the data reads as a terminated string even when the driver
        // reports no log.
        std::vector<char> log(size_t(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        glDeleteShader(s);
        return Failure{std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                       " stage: " + firstLine(log.data())};
    }
    return s;
}
}  // namespace

Result<std::unique_ptr<ShaderProgram>> ShaderProgram::build(const std::string& name, const char* vs, const char* fs) {
    const Result<GLuint> v = compile(GL_VERTEX_SHADER, vs);
    if (!v) return Failure{"shader '" + name + "': " + v.error()};
    const Result<GLuint> f = compile(GL_FRAGMENT_SHADER, fs);
    if (!f) {
        glDeleteShader(*v);
        return Failure{"shader '" + name + "': " + f.error()};
    }
    std::unique_ptr<ShaderProgram> p(new ShaderProgram());
    p->m_id = glCreateProgram();
    glAttachShader(p->m_id, *v);
    glAttachShader(p->m_id, *f);
    glLinkProgram(p->m_id);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(*v);
    glDeleteShader(*f);
    GLint ok = 0;
    glGetProgramiv(p->m_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p->m_id, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(size_t(std::max(len, 1)));
        glGetProgramInfoLog(p->m_id, len, nullptr, log.data());
        // Returning drops `p`, whose destructor deletes the unlinked program.
        return Failure{"shader '" + name + "': link: " + firstLine(log.data())};
    }
    return p;
}

ShaderProgram* LazyProgram::get() {
    // After a failure this returns null without compiling or logging again.
    if (m_program || m_failed) return m_program.get();
    Result<std::unique_ptr<ShaderProgram>> built = ShaderProgram::build(m_name, m_vertex, m_fragment);
    if (!built) {
        m_failed = true;
        log::error("renderer: {}; what it draws is left out", built.error());
        return nullptr;
    }
    m_program = std::move(*built);
    return m_program.get();
}

ShaderProgram::~ShaderProgram() {
    if (m_id) glDeleteProgram(m_id);
}

GLint ShaderProgram::uniform(const char* name) {
    for (const Uniform& u : m_uniforms)
        if (u.name == name) return u.location;
    const GLint loc = glGetUniformLocation(m_id, name);
    // A name the program lacks is cached too, as -1, which the glUniform calls silently ignore.
    m_uniforms.push_back({name, loc});
    return loc;
}

}  // namespace rw::gl
