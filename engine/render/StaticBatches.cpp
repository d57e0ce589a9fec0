// StaticBatches.cpp -- merging static geometry into world-space batches.
#include "engine/render/StaticBatches.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NormalMatrix.h"

namespace engine {
bool StaticBatches::Covers(const MeshRenderer* r) {
    // A material of the renderer's own is there to be edited while it shows (a scrolling texture), which
    // colours baked into the batch would not follow.
    return r->isStatic && r->sharedMesh() && r->materialCount() > 0 && !r->ownsMaterial();
}

uint64_t StaticBatches::signature(const std::vector<MeshRenderer*>& renderers, size_t& count) const {
    uint64_t h = 1469598103934665603ull;
    count = 0;
    for (const MeshRenderer* r : renderers) {
        if (!Covers(r)) continue;
        ++count;
        // Order-independent: the live list is unordered.
        uint64_t x = reinterpret_cast<uintptr_t>(r) * 0x9E3779B97F4A7C15ull ^ r->contentVersion() * 0xC2B2AE3D27D4EB4Full ^
                     r->sharedMesh()->version();
        h += x ^ (x >> 29);
    }
    return h + count;
}

bool StaticBatches::Update(const std::vector<MeshRenderer*>& renderers) {
    size_t count = 0;
    uint64_t sig = signature(renderers, count);
    if (sig == signature_ && count == staticCount_) return false;
    signature_ = sig;
    staticCount_ = count;
    rebuild(renderers);
    return true;
}

namespace {
// What a batch is drawn with: a material but for its colour's rgb and its texture's tiling and offset,
// which the batch's vertices carry, so materials that differ only in those share a draw.
struct Look {
    const Texture2D* texture;
    bool lit, transparent, doubleSided;
    float alpha, emissionR, emissionG, emissionB;
    explicit Look(const Material& m)
        : texture(m.mainTexture.get()), lit(m.lit), transparent(m.transparent), doubleSided(m.doubleSided),
          alpha(m.color.a), emissionR(m.emission.r), emissionG(m.emission.g), emissionB(m.emission.b) {}
    auto operator<=>(const Look&) const = default;
};
}  // namespace

void StaticBatches::rebuild(const std::vector<MeshRenderer*>& renderers) {
    batches_.clear();
    std::map<Look, std::shared_ptr<Material>> looks;
    std::map<std::tuple<const Material*, int, int, int>, Batch*> byKey;
    std::vector<Vec3> world;
    // Per source vertex: its copy in the batch that took it last (a vertex on a cell border is copied into
    // each cell its triangles fall in).
    std::vector<std::pair<Batch*, uint32_t>> remap;
    for (const MeshRenderer* r : renderers) {
        if (!Covers(r)) continue;
        const Mesh& src = *r->sharedMesh();
        const Mat4& m = r->node()->localToWorld();
        const int layer = r->node()->layer();
        const bool flip = Mirrors(m);
        float nm[9];
        NormalMatrix(m, nm);
        world.resize(src.positions.size());
        for (size_t v = 0; v < src.positions.size(); ++v) world[v] = m.MultiplyPoint(src.positions[v]);
        for (size_t s = 0; s < src.subMeshCount(); ++s) {
            const Material* mat = r->sharedMaterials()[std::min(s, r->materialCount() - 1)].get();
            if (!mat) continue;
            std::shared_ptr<Material>& look = looks[Look(*mat)];
            if (!look) {
                look = std::make_shared<Material>(*mat);
                look->color = {1, 1, 1, mat->color.a};
                look->tiling = {1, 1};
                look->offset = {0, 0};
            }
            const Vec3 tint{mat->color.r, mat->color.g, mat->color.b};
            remap.assign(src.positions.size(), {nullptr, 0});
            Mesh::SubMesh sub = src.subMesh(s);
            for (uint32_t i = sub.firstIndex; i + 2 < sub.firstIndex + sub.indexCount; i += 3) {
                const uint32_t tri[3] = {src.indices[i], src.indices[i + 1], src.indices[i + 2]};
                // Each triangle goes to the cell of its centre, so one big renderer still culls block by block.
                const Vec3 c = (world[tri[0]] + world[tri[1]] + world[tri[2]]) / 3.0f;
                const int cx = static_cast<int>(std::floor(c.x / kCellSize)), cz = static_cast<int>(std::floor(c.z / kCellSize));
                Batch*& b = byKey[std::make_tuple(look.get(), layer, cx, cz)];
                if (!b) {
                    batches_.push_back(std::make_unique<Batch>());
                    b = batches_.back().get();
                    b->material = look;
                    b->layer = layer;
                }
                uint32_t out[3];
                for (int k = 0; k < 3; ++k) {
                    const uint32_t v = tri[k];
                    if (remap[v].first != b) {
                        remap[v] = {b, static_cast<uint32_t>(b->mesh.positions.size())};
                        b->mesh.positions.push_back(world[v]);
                        b->mesh.normals.push_back(v < src.normals.size() ? TransformNormal(nm, src.normals[v]) : Vec3{});
                        const Vec2 uv = v < src.uvs.size() ? src.uvs[v] : Vec2{};
                        b->mesh.uvs.push_back({uv.x * mat->tiling.x + mat->offset.x, uv.y * mat->tiling.y + mat->offset.y});
                        b->mesh.tints.push_back(v < src.tints.size() ? Vec3::Scale(tint, src.tints[v]) : tint);
                    }
                    out[k] = remap[v].second;
                }
                // A mirroring transform turns the winding over; swap to keep the front face in front.
                if (flip) std::swap(out[1], out[2]);
                b->mesh.indices.insert(b->mesh.indices.end(), {out[0], out[1], out[2]});
            }
        }
    }
    for (auto& b : batches_) b->mesh.MarkChanged();
}

}  // namespace engine
