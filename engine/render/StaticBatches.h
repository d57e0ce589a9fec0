// StaticBatches.h -- static renderers merged per look (material but for colour, uv transform and emission),
// layer and city block into a few big meshes, culled cell by cell.
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;

class StaticBatches {
public:
    // A cell's share of a batch: its clusters, which follow one another in the batch's indices, and their
    // bounds; the middle of the cell's square on the ground, the same for every batch, where its draw range is
    // measured to.
    struct Cell {
        Bounds bounds;
        Vec3 centre;
        uint32_t firstCluster = 0, clusterCount = 0;  // its clusters in the batch's list, in index order
    };
    // A part of a cell's triangles (those of one square of kClusterCells by kClusterCells in it), one range
    // within the cell's and their bounds: a cell partly behind a building still leaves out the parts wholly so.
    struct Cluster {
        Mesh::SubMesh range;
        Bounds bounds;
    };
    struct Batch {
        // White, untiled and not emissive: the colours, uv transforms and emissions of the materials merged
        // into it are in the vertices (tints, uvs, emissions); the rest (texture, lighting, transparency,
        // alpha) they share.
        std::shared_ptr<Material> material;
        int layer = 0;
        float drawFrom = 0, drawTo = std::numeric_limits<float>::infinity();  // of the renderers merged into it
        Mesh mesh;                // world-space vertices, the cells' triangles one cell after another
        std::vector<Cell> cells;  // the block's cells that hold triangles, row by row
        std::vector<Cluster> clusters;
        // By a distance to a cell's centre.
        bool InDrawRange(float distance) const { return distance >= drawFrom && distance < drawTo; }
    };
    // Rebuilds when the set of static renderers (or their meshes and materials) changed since the last
    // call; true when it did. Renderers listed here are drawn through the batches only.
    bool Update(const std::vector<MeshRenderer*>& renderers);
    const std::vector<std::unique_ptr<Batch>>& batches() const { return batches_; }
    // Whether the renderer is drawn through the batches (static, with a mesh and a material, none of them
    // its own editable copy).
    static bool Covers(const MeshRenderer* r);
    size_t rendererCount() const { return staticCount_; }

    // Calls draw(range, bounds) for the clusters that seen(cluster) keeps in the cells that seen(cell) keeps: a
    // call for each run of kept clusters next to each other in the batch's indices within a cell, or with merge
    // also across cells (the range and bounds of the run).
    template <class SeenCell, class SeenCluster, class Draw>
    static void ForEachRange(const Batch& b, bool merge, SeenCell&& seenCell, SeenCluster&& seenCluster, Draw&& draw) {
        Mesh::SubMesh run{};
        Bounds runBounds{};
        const Cell* runCell = nullptr;
        for (const Cell& c : b.cells) {
            if (!seenCell(c)) continue;
            for (uint32_t k = c.firstCluster; k < c.firstCluster + c.clusterCount; ++k) {
                const Cluster& cl = b.clusters[k];
                if (c.clusterCount > 1 && !seenCluster(cl)) continue;  // a cell's only cluster has the cell's bounds
                if ((merge || runCell == &c) && run.indexCount > 0 && run.firstIndex + run.indexCount == cl.range.firstIndex) {
                    run.indexCount += cl.range.indexCount;
                    runBounds.Encapsulate(cl.bounds);
                    continue;
                }
                if (run.indexCount > 0) draw(run, runBounds);
                run = cl.range;
                runBounds = cl.bounds;
                runCell = &c;
            }
        }
        if (run.indexCount > 0) draw(run, runBounds);
    }

    // Edge of the square cells that group static geometry by triangle, so a camera culls block by block; a
    // batch holds the cells of kBlockCells by kBlockCells of them.
    static constexpr float kCellSize = 64;
    static constexpr int kBlockCells = 4;
    // Each cell's triangles in squares of kClusterCells by kClusterCells, culled one by one behind buildings.
    static constexpr int kClusterCells = 4;

private:
    uint64_t signature(const std::vector<MeshRenderer*>& renderers, size_t& count) const;
    void rebuild(const std::vector<MeshRenderer*>& renderers);

    std::vector<std::unique_ptr<Batch>> batches_;
    uint64_t signature_ = 0;
    size_t staticCount_ = 0;
};

}  // namespace engine
