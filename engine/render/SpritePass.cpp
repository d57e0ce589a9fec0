// SpritePass.cpp -- particles and UI batches through one sprite program and streamed buffers.
#include "engine/render/SpritePass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuCache.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shaders.h"

namespace engine {
namespace {
// Clamps each channel, then rounds it to a byte: 0.5 becomes 127.5 + 0.5 = 128, and 1.7 becomes
// 255. Red takes the lowest byte, so on a little-endian machine the bytes lie in memory as r, g,
// b, a, the order the colour attribute reads.
uint32_t packColor(const Color& c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

// Records the attributes in the bound vertex array and ties them to the bound GL_ARRAY_BUFFER, so
// both must be bound first. The position has to be the vertex's first member, as its offset is
// fixed at 0. With two components GL fills in z = 0. The colour's bytes are normalised, so 255
// reaches the shader as 1.0.
void vertexLayout(GLsizei stride, int posComponents, size_t uvOffset, size_t colorOffset) {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, posComponents, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(uvOffset));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(colorOffset));
}
}  // namespace

// The first variant that fails to build ends this before any buffer exists; the names then stay 0,
// which the destructor's delete calls ignore.
bool SpritePass::Init(std::string& whyNot) {
    for (int v = 0; v < kVariants; ++v) {
        const std::string defines = "#version 330 core\n#define SPRITE_TEXTURE " + std::to_string(v) + "\n";
        GlProgram& p = programs_[v];
        if (!p.Build((defines + Shaders::kSpriteVertex).c_str(), (defines + Shaders::kSpriteFragment).c_str(), whyNot))
            return false;
        uViewProj_[v] = p.Uniform("uViewProj");
        // The plain variant reads no texture, so it has no sampler to set. The others sample unit
        // 0, and glUniform1i acts on the program in use, hence the glUseProgram before it.
        if (v != kPlain) {
            glUseProgram(p.id());
            glUniform1i(p.Uniform("uTex"), 0);
        }
    }
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glGenBuffers(1, &quadIbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    // The index buffer binding is part of the vertex array's state, so it is made while that array
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    vertexLayout(sizeof(Vertex), 3, offsetof(Vertex, u), offsetof(Vertex, rgba));
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glGenBuffers(1, &uiIbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    vertexLayout(sizeof(UiVertex), 2, offsetof(UiVertex, u), offsetof(UiVertex, rgba));
    glBindVertexArray(0);
    return true;
}

// Needs the GL context that Init ran in to be current still.
SpritePass::~SpritePass() {
    const GLuint vaos[] = {particleVao_, uiVao_};
    const GLuint bufs[] = {particleVbo_, quadIbo_, uiVbo_, uiIbo_};
    glDeleteVertexArrays(2, vaos);
    glDeleteBuffers(4, bufs);
}

// Quad q uses vertices 4q to 4q + 3 as two triangles, so quad 1 gives 4, 5, 6, 4, 6, 7. The
// pattern never depends on the particles, so it is uploaded again only on growth. Capacity at
// least doubles: from 10, a request for 12 makes 20. Call it with the particle vertex array bound,
// since the binding below lands in whichever array is current.
void SpritePass::ensureQuadIndices(size_t quads) {
    if (quads <= quadIndexCapacity_) return;
    quadIndexCapacity_ = std::max(quads, quadIndexCapacity_ * 2);
    quadIndices_.clear();
    for (uint32_t q = 0; q < quadIndexCapacity_; ++q)
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) quadIndices_.push_back(q * 4 + k);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndices_.size() * sizeof(uint32_t)),
                 quadIndices_.data(), GL_STATIC_DRAW);
}

void SpritePass::begin(const Mat4& viewProj) {
    for (int v = 0; v < kVariants; ++v) {
        glUseProgram(programs_[v].id());
        glUniformMatrix4fv(uViewProj_[v], 1, GL_FALSE, viewProj.m);
    }
    // The loop leaves the last variant's program in use, and current_ must say so or use() would
    // skip a switch that is needed.
    current_ = kVariants - 1;
}

void SpritePass::use(Variant v) {
    if (v == current_) return;
    current_ = v;
    glUseProgram(programs_[v].id());
}

int SpritePass::DrawParticles(const Camera& cam, const Mat4& view, const Mat4& viewProj, GpuCache& cache) {
    // The camera's right and up in world space are the first two rows of its view matrix.
    Vec3 right{view.at(0, 0), view.at(0, 1), view.at(0, 2)}, up{view.at(1, 0), view.at(1, 1), view.at(1, 2)};
    int draws = 0;
    bool begun = false;
    for (ParticleSystem* ps : ActiveSet<ParticleSystem>::items()) {
        if (ps->particleCount() == 0 || !(cam.cullingMask & Layers::Mask(ps->node()->layer()))) continue;
        // State is set up at the first system that will draw, so a camera that sees no particles
        // costs no GL calls.
        if (!begun) {
            begun = true;
            begin(viewProj);
            glBindVertexArray(particleVao_);
            // Particles are still tested against the depth buffer if the test is on, but do not
            // hide one another by writing to it.
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);
            glEnable(GL_BLEND);
            // Alpha has its own factors, so the target's coverage adds up as a + dst * (1 - a)
            // rather than having the source alpha multiplied in twice.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        const Mat4& toWorld = ps->node()->localToWorld();
        Color tint = ps->material ? ps->material->color : Color::white();
        vertices_.clear();
        for (const auto& p : ps->particles()) {
            // Only the centre goes through the node's transform; the node's scale does not change
            // the quad's size.
            Vec3 c = ps->worldSpace ? p.position : toWorld.MultiplyPoint(p.position);
            float h = ps->SizeOf(p) * 0.5f;
            uint32_t rgba = packColor(ps->ColorOf(p) * tint);
            Vec3 r = right * h, u = up * h;
            // Bottom-left, top-left, top-right, bottom-right as the camera sees them, matching the
            // texture coordinates below and the index pattern of ensureQuadIndices.
            Vec3 corners[4] = {c - r - u, c - r + u, c + r + u, c + r - u};
            const float us[4] = {0, 0, 1, 1}, vs[4] = {0, 1, 1, 0};
            for (int k = 0; k < 4; ++k) vertices_.push_back({corners[k].x, corners[k].y, corners[k].z, us[k], vs[k], rgba});
        }
        ensureQuadIndices(ps->particles().size());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
        glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
        // Each system replaces the whole buffer's contents, so its quads start at vertex 0 and the
        // shared indices fit it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                     GL_STREAM_DRAW);
        const bool textured = ps->material && ps->material->mainTexture;
        use(textured ? kTextured : kPlain);
        if (textured) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, cache.TextureFor(*ps->material->mainTexture));
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(ps->particles().size() * 6), GL_UNSIGNED_INT, nullptr);
        ++draws;
    }
    // Depth writes go back on because the mask also governs later draws and depth clears.
    if (begun) glDepthMask(GL_TRUE);
    return draws;
}

int SpritePass::DrawUi(const UiDrawList& list, size_t firstBatch, int screenW, int screenH, GpuCache& cache) {
    if (list.batches.size() <= firstBatch || list.indices.empty()) return 0;
    const Mat4 proj = Mat4::Ortho(0, static_cast<float>(screenW), 0, static_cast<float>(screenH), -1, 1);
    begin(proj);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // The whole list is uploaded even when firstBatch is above 0, because a batch's firstIndex
    // counts from the start of the list.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    glViewport(0, 0, screenW, screenH);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    int draws = 0;
    for (size_t k = firstBatch; k < list.batches.size(); ++k) {
        const UiBatch& b = list.batches[k];
        // A range running past the index list would make the GPU read beyond the buffer, so such a
        // batch is skipped and not counted.
        if (b.indexCount == 0 || b.firstIndex + b.indexCount > list.indices.size()) continue;
        if (b.clip.width > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(b.clip.y),
                      static_cast<GLsizei>(std::max(b.clip.width, 0.0f) + 0.5f),
                      static_cast<GLsizei>(std::max(b.clip.height, 0.0f) + 0.5f));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        use(!b.texture ? kPlain : b.alphaTexture ? kAlphaTextured : kTextured);
        if (b.texture) glBindTexture(GL_TEXTURE_2D, cache.TextureFor(*b.texture));
        // With an index buffer bound the last argument is a byte offset, not a pointer: firstIndex
        // 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)));
        ++draws;
    }
    // The scissor would otherwise go on limiting later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    return draws;
}

}  // namespace engine
