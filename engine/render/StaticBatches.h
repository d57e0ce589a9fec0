// StaticBatches.h -- static renderers merged per look (material but for colour and uv transform), layer and
// city cell into a few big meshes.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;

class StaticBatches {
public:
    struct Batch {
        // White and untiled: the colours and uv transforms of the materials merged into it are in the
        // vertices (tints, uvs); the rest (texture, lighting, transparency, alpha, emission) they share.
        std::shared_ptr<Material> material;
        int layer = 0;
        Mesh mesh;  // world-space vertices
    };
    // Rebuilds when the set of static renderers (or their meshes and materials) changed since the last
    // call; true when it did. Renderers listed here are drawn through the batches only.
    bool Update(const std::vector<MeshRenderer*>& renderers);
    const std::vector<std::unique_ptr<Batch>>& batches() const { return batches_; }
    // Whether the renderer is drawn through the batches (static, with a mesh and a material, none of them
    // its own editable copy).
    static bool Covers(const MeshRenderer* r);
    size_t rendererCount() const { return staticCount_; }

    // Edge of the square cells that group static geometry by triangle, so a camera culls block by block.
    static constexpr float kCellSize = 64;

private:
    uint64_t signature(const std::vector<MeshRenderer*>& renderers, size_t& count) const;
    void rebuild(const std::vector<MeshRenderer*>& renderers);

    std::vector<std::unique_ptr<Batch>> batches_;
    uint64_t signature_ = 0;
    size_t staticCount_ = 0;
};

}  // namespace engine
