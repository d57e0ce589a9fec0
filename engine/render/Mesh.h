// Mesh.h -- triangle meshes on the CPU: procedural shapes, inline data and mesh resource files.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuSlot.h"

namespace engine {

struct Bounds {
    Vec3 min{}, max{};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    // Grows the box to hold a point, or another box.
    void Encapsulate(const Vec3& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
};

// Positions, normals, uvs, tints and emissions are per vertex; indices are triangles (three per face, clockwise seen from
// the front in our left-handed space). After changing vertices call MarkChanged() so the renderer
// re-uploads them and the bounds follow (vehicle bodies are dented at run time).
class Mesh {
public:
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    // Empty is (0, 0) at every vertex: a mesh that reads no texture keeps none.
    std::vector<Vec2> uvs;
    // Multiplies the material's colour (rgb), and light added to the material's emission; empty is white,
    // and none. Merged static geometry keeps the colours and emissions of the materials it was merged from here.
    std::vector<Vec3> tints;
    std::vector<Vec3> emissions;
    std::vector<uint32_t> indices;
    // Ranges of indices drawn with material slot i; empty means one range over all indices.
    struct SubMesh {
        uint32_t firstIndex = 0, indexCount = 0;
    };
    std::vector<SubMesh> submeshes;

    uint64_t version() const { return version_; }
    const Bounds& bounds() const { return bounds_; }
    void MarkChanged();
    // Smooth normals from the triangles (area weighted); for dented or custom meshes without normals.
    void RecalculateNormals();
    // Lets go of uvs that are (0, 0) at every vertex, which is what an empty list reads as.
    void DropZeroUvs();
    size_t vertexCount() const { return positions.size(); }
    size_t subMeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
    SubMesh subMesh(size_t i) const;

    // The editor's primitives, centred on the origin.
    static std::shared_ptr<Mesh> Box(const Vec3& size = {1, 1, 1});
    // Along y: radius 0.5, height 2 by default.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 20);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16);
    // On the xz plane facing up, 10 x 10 by default, uv 0..1 across.
    static std::shared_ptr<Mesh> Plane(const Vec2& size = {10, 10});
    // On the xy plane facing -z (towards a camera looking along +z).
    static std::shared_ptr<Mesh> Quad(const Vec2& size = {1, 1});

    // A mesh from its JSON description (an asset field); throws engine::Error naming what is wrong:
    //   "box" | "cylinder" | "sphere" | "plane" | "quad"        a primitive with its defaults
    //   "Models/Bench"                                           a mesh resource (Models/Bench.mesh.json)
    //   { "shape": "box", "size": [x,y,z] }
    //   { "shape": "cylinder", "radius": r, "height": h, "segments": n }
    //   { "shape": "sphere", "radius": r, "segments": n }
    //   { "shape": "plane" | "quad", "size": [w,h] }
    //   { "shape": "custom", "positions": [x,y,z, ...], "normals": [...], "uvs": [u,v, ...],
    //     "indices": [i, ...], "submeshes": [[firstIndex, indexCount], ...] }
    //     normals, uvs and submeshes optional (normals are then computed)
    // Primitives and resources are shared: copy before editing (MeshRenderer::EditableMesh does).
    static std::shared_ptr<Mesh> FromJson(const nlohmann::json& j, const std::string& where);

    GpuSlot gpu;  // renderer bookkeeping

private:
    static std::shared_ptr<Mesh> fromJsonUncached(const nlohmann::json& j, const std::string& where);
    void recalculateBounds();
    uint64_t version_ = 1;
    Bounds bounds_;
};

}  // namespace engine
