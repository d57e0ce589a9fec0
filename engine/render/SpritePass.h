// SpritePass.h -- streamed textured quads: particles as camera-facing quads, and the UI draw list.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlProgram.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class Camera;
class GpuCache;
class ParticleSystem;

class SpritePass {
public:
    bool Init(std::string& whyNot);
    ~SpritePass();
    // Every playing particle system the camera sees, with depth test and no depth write; returns draws.
    int DrawParticles(const Camera& cam, const Mat4& view, const Mat4& viewProj, GpuCache& cache);
    // The UI over everything, from the given batch on, in screen pixels (origin bottom-left); returns draws.
    int DrawUi(const UiDrawList& list, size_t firstBatch, int screenW, int screenH, GpuCache& cache);

private:
    struct Vertex {
        float x, y, z, u, v;
        uint32_t rgba;
    };
    void ensureQuadIndices(size_t quads);
    // The program variants, by what they read of the texture.
    enum Variant { kPlain, kTextured, kAlphaTextured, kVariants };
    // A pass's view-projection into every variant; then use() switches the program only when the variant changes.
    void begin(const Mat4& viewProj);
    void use(Variant v);

    GlProgram programs_[kVariants];
    int uViewProj_[kVariants] = {-1, -1, -1};
    int current_ = -1;
    uint32_t particleVao_ = 0, particleVbo_ = 0, quadIbo_ = 0;
    uint32_t uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
    size_t quadIndexCapacity_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> quadIndices_;
};

}  // namespace engine
