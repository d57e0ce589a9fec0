// StaticBatches.cpp -- merging static geometry into world-space batches.
#include "engine/render/StaticBatches.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NormalMatrix.h"

namespace engine {
// Merges the submeshes of static renderers into shared world-space meshes. Update hashes the
// covered renderers and stops there if hash and count match the last call; otherwise rebuild drops
// all batches and fills new ones. Covers decides for both steps, so they work on the same set. A
// rebuild destroys the old Batch objects, so pointers to them must not be kept across an Update
// that returns true.
bool StaticBatches::Covers(const MeshRenderer* r) { return r->isStatic && r->sharedMesh() && r->materialCount() > 0; }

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

void StaticBatches::rebuild(const std::vector<MeshRenderer*>& renderers) {
    batches_.clear();
    std::map<std::tuple<const Material*, int, int, int>, Batch*> byKey;
    for (const MeshRenderer* r : renderers) {
        if (!Covers(r)) continue;
        const Mesh& src = *r->sharedMesh();
        const Mat4& m = r->node()->localToWorld();
        const bool flip = Mirrors(m);
        float nm[9];
        NormalMatrix(m, nm);
        Vec3 c = m.MultiplyPoint(src.bounds().center());
        // floor keeps cells even around zero: x -10 falls in cell -1, where a bare cast would put
        // it in cell 0 beside x 10.
        int cx = static_cast<int>(std::floor(c.x / kCellSize)), cz = static_cast<int>(std::floor(c.z / kCellSize));
        for (size_t s = 0; s < src.subMeshCount(); ++s) {
            // Submeshes past the last material reuse it: with 2 materials, submesh 3 takes
            // material 1. Covers rules out a count of 0, so the subtraction cannot wrap.
            const auto& mat = r->sharedMaterials()[std::min(s, r->materialCount() - 1)];
            if (!mat) continue;
            auto key = std::make_tuple(mat.get(), r->node()->layer(), cx, cz);
            Batch*& b = byKey[key];
            if (!b) {
                // Batches are held by pointer, so those in byKey stay valid while batches_ grows.
                batches_.push_back(std::make_unique<Batch>());
                b = batches_.back().get();
                b->material = mat;
                b->layer = r->node()->layer();
            }
            Mesh::SubMesh sub = src.subMesh(s);
            // Copy only the vertices this submesh uses, remapped into the batch.
            std::vector<uint32_t> remap(src.positions.size(), UINT32_MAX);
            for (uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount; ++i) {
                uint32_t v = src.indices[i];
                if (remap[v] == UINT32_MAX) {
                    remap[v] = static_cast<uint32_t>(b->mesh.positions.size());
                    b->mesh.positions.push_back(m.MultiplyPoint(src.positions[v]));
                    // Missing normals and uvs are filled with defaults to keep the arrays parallel
                    // to positions.
                    b->mesh.normals.push_back(v < src.normals.size() ? TransformNormal(nm, src.normals[v]) : Vec3{});
                    b->mesh.uvs.push_back(v < src.uvs.size() ? src.uvs[v] : Vec2{});
                }
            }
            // An incomplete last triangle is dropped: 8 indices give two triangles.
            for (uint32_t i = sub.firstIndex; i + 2 < sub.firstIndex + sub.indexCount; i += 3) {
                uint32_t a = remap[src.indices[i]], bb = remap[src.indices[i + 1]], cc = remap[src.indices[i + 2]];
                // A mirroring transform turns the winding over; swap to keep the front face in front.
                if (flip) std::swap(bb, cc);
                b->mesh.indices.insert(b->mesh.indices.end(), {a, bb, cc});
            }
        }
    }
    for (auto& b : batches_) b->mesh.MarkChanged();
}

}  // namespace engine
