// GlProgram.cpp -- compiling and linking shaders.
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

namespace engine {
namespace {
// Turns GLSL source into a linked program. Build compiles both stages, links them and keeps the
// program in id_, which the destructor deletes. Each failure puts the driver's log in whyNot and
// releases the objects made so far. A GL context must be current for all of it.
GLuint compile(GLenum kind, const char* src, std::string& whyNot) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        whyNot = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* vs, const char* fs, std::string& whyNot) {
    GLuint v = compile(GL_VERTEX_SHADER, vs, whyNot);
    if (!v) return false;
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, whyNot);
    if (!f) {
        glDeleteShader(v);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, v);
    glAttachShader(id_, f);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion here; GL drops them together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        whyNot = std::string("link: ") + log;
        glDeleteProgram(id_);
        // Cleared so the destructor does not delete the same program again.
        id_ = 0;
        return false;
    }
    return true;
}

// Gives -1 for a name that is not an active uniform; glUniform calls ignore that location.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace engine
