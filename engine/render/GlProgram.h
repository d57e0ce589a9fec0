// GlProgram.h -- a linked GLSL program and its uniform locations.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();
    // False with the compiler's log in whyNot.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& whyNot);
    uint32_t id() const { return id_; }
    int Uniform(const char* name) const;

private:
    uint32_t id_ = 0;
};

}  // namespace engine
