// GpuCache.h -- GPU copies of meshes and textures, uploaded when their version changes, freed with them.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

struct GpuMesh {
    uint32_t vao = 0, vbo = 0, ibo = 0;
};

class GpuCache {
public:
    // Vertex attribute locations of uploaded meshes, as the surface shaders declare them.
    static constexpr uint32_t kPosition = 0, kNormal = 1, kUv = 2, kTint = 3, kEmission = 4;

    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // Uploads the mesh when it is new or its version changed.
    GpuMesh MeshFor(Mesh& mesh);
    // The GL texture of a Texture2D (re-uploaded when its pixels changed) or of a render texture.
    uint32_t TextureFor(const TextureBase& texture);
    // The framebuffer of a render texture (made on first use).
    uint32_t FramebufferFor(const RenderTexture& target);

private:
    struct Entry {
        uint32_t vao = 0, vbo = 0, ibo = 0;  // meshes
        uint32_t texture = 0, framebuffer = 0, depth = 0;  // textures and targets
        bool used = false;
    };
    uint32_t allocate();
    void free(uint32_t id);
    static void releaseHook(uint32_t id);

    std::vector<Entry> entries_;
    std::vector<uint32_t> freeIds_;
    std::vector<float> scratch_;
    static inline GpuCache* live_ = nullptr;
};

}  // namespace engine
