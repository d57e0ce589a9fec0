// StaticBatches.cpp -- merging static geometry into world-space batches, block by block and cell by cell.
#include "engine/render/StaticBatches.h"

#include <algorithm>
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
        // Addition gives the same sum in any order; the shift first mixes high bits into the low
        // ones.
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
// What a batch is drawn with: a material but for its colour's rgb, its texture's tiling and offset and its
// emission, which the batch's vertices carry, so materials that differ only in those share a draw.
struct Look {
    const Texture2D* texture;
    bool lit, transparent, doubleSided;
    float alpha;
    explicit Look(const Material& m)
        : texture(m.mainTexture.get()), lit(m.lit), transparent(m.transparent), doubleSided(m.doubleSided),
          alpha(m.color.a) {}
    auto operator<=>(const Look&) const = default;
};

// A cell's index in its block, row by row, the block's coordinates, and the cluster's index in the cell.
struct Place {
    int blockX, blockZ, cell, cluster;
};
int floorDiv(int a, int n) { return a >= 0 ? a / n : (a - n + 1) / n; }
Place placeOf(const Vec3& p) {
    constexpr int m = StaticBatches::kClusterCells, n = StaticBatches::kBlockCells;
    constexpr float clusterSize = StaticBatches::kCellSize / m;
    const int qx = static_cast<int>(std::floor(p.x / clusterSize)), qz = static_cast<int>(std::floor(p.z / clusterSize));
    const int cx = floorDiv(qx, m), cz = floorDiv(qz, m);
    const int bx = floorDiv(cx, n), bz = floorDiv(cz, n);
    return {bx, bz, (cz - bz * n) * n + (cx - bx * n), (qz - cz * m) * m + (qx - cx * m)};
}
// The middle of a cell's square, on the ground.
Vec3 squareCentre(const Place& block, size_t cell) {
    const int n = StaticBatches::kBlockCells, i = static_cast<int>(cell);
    const float size = StaticBatches::kCellSize;
    return {(static_cast<float>(block.blockX * n + i % n) + 0.5f) * size, 0,
            (static_cast<float>(block.blockZ * n + i / n) + 0.5f) * size};
}
}  // namespace

void StaticBatches::rebuild(const std::vector<MeshRenderer*>& renderers) {
    batches_.clear();
    std::map<Look, std::shared_ptr<Material>> looks;
    std::map<std::tuple<const Material*, int, float, float, int, int>, size_t> byKey;
    // Each batch's triangles per cluster of each cell of its block, joined in that order once all are in.
    std::vector<std::vector<std::vector<uint32_t>>> clusterTriangles;
    std::vector<Place> blocks;  // each batch's
    std::vector<Vec3> world;
    // Per source vertex: its copy in the batch that took it last (a vertex on a block border is copied into
    // each block its triangles fall in).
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
                look->emission = Color::black();
            }
            const Vec3 tint{mat->color.r, mat->color.g, mat->color.b}, emission{mat->emission.r, mat->emission.g, mat->emission.b};
            remap.assign(src.positions.size(), {nullptr, 0});
            Mesh::SubMesh sub = src.subMesh(s);
            for (uint32_t i = sub.firstIndex; i + 2 < sub.firstIndex + sub.indexCount; i += 3) {
                const uint32_t tri[3] = {src.indices[i], src.indices[i + 1], src.indices[i + 2]};
                // Each triangle goes to the cell of its centre, so one big renderer still culls block by block.
                const Place at = placeOf((world[tri[0]] + world[tri[1]] + world[tri[2]]) / 3.0f);
                const auto [slot, added] = byKey.try_emplace(
                    std::make_tuple(look.get(), layer, r->drawFrom, r->drawTo, at.blockX, at.blockZ), batches_.size());
                if (added) {
                    batches_.push_back(std::make_unique<Batch>());
                    batches_.back()->material = look;
                    batches_.back()->layer = layer;
                    batches_.back()->drawFrom = r->drawFrom;
                    batches_.back()->drawTo = r->drawTo;
                    clusterTriangles.emplace_back(kBlockCells * kBlockCells * kClusterCells * kClusterCells);
                    blocks.push_back(at);
                }
                Batch* b = batches_[slot->second].get();
                std::vector<uint32_t>& cluster =
                    clusterTriangles[slot->second][static_cast<size_t>(at.cell * kClusterCells * kClusterCells + at.cluster)];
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
                        b->mesh.emissions.push_back(v < src.emissions.size() ? emission + src.emissions[v] : emission);
                    }
                    out[k] = remap[v].second;
                }
                // A mirroring transform turns the winding over; swap to keep the front face in front.
                if (flip) std::swap(out[1], out[2]);
                cluster.insert(cluster.end(), {out[0], out[1], out[2]});
            }
        }
    }
    constexpr size_t kClusters = kClusterCells * kClusterCells;
    for (size_t k = 0; k < batches_.size(); ++k) {
        Batch* b = batches_[k].get();
        for (size_t cell = 0; cell < kBlockCells * kBlockCells; ++cell) {
            Cell c{{}, squareCentre(blocks[k], cell), static_cast<uint32_t>(b->clusters.size()), 0};
            for (size_t q = 0; q < kClusters; ++q) {
                const std::vector<uint32_t>& tris = clusterTriangles[k][cell * kClusters + q];
                if (tris.empty()) continue;
                Cluster cl{{static_cast<uint32_t>(b->mesh.indices.size()), static_cast<uint32_t>(tris.size())}, {}};
                cl.bounds.min = cl.bounds.max = b->mesh.positions[tris[0]];
                for (uint32_t v : tris) cl.bounds.Encapsulate(b->mesh.positions[v]);
                b->mesh.indices.insert(b->mesh.indices.end(), tris.begin(), tris.end());
                if (c.clusterCount++ == 0) c.bounds = cl.bounds;
                else c.bounds.Encapsulate(cl.bounds);
                b->clusters.push_back(cl);
            }
            if (c.clusterCount == 0) continue;
            b->cells.push_back(c);
        }
        // Most batches light nothing themselves: they upload no emissions and read the attribute's constant black.
        const auto& e = b->mesh.emissions;
        if (std::all_of(e.begin(), e.end(), [](const Vec3& v) { return v == Vec3{}; })) b->mesh.emissions.clear();
        b->mesh.MarkChanged();
    }
}

}  // namespace engine
