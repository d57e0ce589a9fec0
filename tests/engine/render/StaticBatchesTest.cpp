// StaticBatchesTest.cpp -- static geometry merges per look, layer and block in world space, cell by cell; culling boxes.
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatches.h"
#include "game/core/GameLayers.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Builds small worlds of box renderers and checks how StaticBatches merges them, when it rebuilds,
// and which boxes a view frustum keeps. Box makes a node with mesh, material and static flag, and
// Update passes the active renderers to the batches member, returning whether anything was
// rebuilt. The batches live as long as the test, so a second Update is compared with what the
// first one saw. The frustum test uses neither helper and works on plain bounds and matrices.
class StaticBatchesTest : public TestWorld {
protected:
    MeshRenderer* Box(Vec3 pos, std::shared_ptr<Material> m, bool isStatic = true, Vec3 scale = {1, 1, 1}) {
        Node* n = Node::Create("Box");
        n->SetPosition(pos);
        n->SetLocalScale(scale);
        auto* r = n->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Box());
        r->SetMaterial(0, std::move(m));
        r->isStatic = isStatic;
        return r;
    }
    StaticBatches batches;
    bool Update() { return batches.Update(ActiveSet<MeshRenderer>::items()); }
};
}  // namespace

std::shared_ptr<Material> Tinted(Color c, Vec2 tiling = {1, 1}, Vec2 offset = {0, 0}) {
    auto m = std::make_shared<Material>();
    m->color = c;
    m->tiling = tiling;
    m->offset = offset;
    return m;
}

// A cell's indices in its batch: from its first cluster's start to its last one's end.
Mesh::SubMesh RangeOf(const StaticBatches::Batch& b, const StaticBatches::Cell& c) {
    const Mesh::SubMesh &first = b.clusters[c.firstCluster].range, &last = b.clusters[c.firstCluster + c.clusterCount - 1].range;
    return {first.firstIndex, last.firstIndex + last.indexCount - first.firstIndex};
}

TEST_F(StaticBatchesTest, GroupsByLookLayerAndBlockInWorldSpace) {
    const float cell = StaticBatches::kCellSize, block = cell * StaticBatches::kBlockCells;
    auto stone = Tinted({0.5f, 0.5f, 0.5f, 1});
    auto brick = Tinted({0.8f, 0.3f, 0.2f, 1}, {2, 3}, {0.5f, 0});
    brick->emission = {0.2f, 0.1f, 0, 1};
    auto glass = Tinted({1, 1, 1, 0.5f});
    glass->transparent = true;
    Box({10, 0, 10}, stone);
    Box({20, 0, 10}, brick);              // same cell, only colour, uvs and emission apart: merged
    Box({10, 0, 10 + cell}, stone);       // the block's next cell: the same batch, a cell of its own
    Box({10, 0, 10 + block}, stone);      // the next block
    Box({12, 0, 12}, glass);
    Box({14, 0, 14}, stone)->node()->SetLayer(GameLayers::Building);
    Box({30, 0, 30}, stone, false);  // moving: drawn by itself
    ASSERT_TRUE(Update());
    ASSERT_EQ(batches.batches().size(), 4u);
    EXPECT_EQ(batches.rendererCount(), 6u);
    const StaticBatches::Batch* merged = nullptr;
    for (auto& b : batches.batches()) {
        if (b->mesh.indices.size() == 108) merged = b.get();
        else EXPECT_TRUE(b->mesh.emissions.empty()) << "a batch that lights nothing carries no emissions";
    }
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->layer, Layers::Default);
    const Material& look = *merged->material;
    EXPECT_EQ(look.color, Color::white());
    EXPECT_EQ(look.tiling, (Vec2{1, 1}));
    EXPECT_EQ(look.offset, (Vec2{0, 0}));
    EXPECT_FALSE(look.emissive());
    // Its two cells, one after the other in the indices, each with the bounds of its own boxes.
    ASSERT_EQ(merged->cells.size(), 2u);
    const StaticBatches::Cell &first = merged->cells[0], &next = merged->cells[1];
    EXPECT_EQ(RangeOf(*merged, first).firstIndex, 0u);
    EXPECT_EQ(RangeOf(*merged, first).indexCount, 72u);
    EXPECT_EQ(RangeOf(*merged, next).firstIndex, 72u);
    EXPECT_EQ(RangeOf(*merged, next).indexCount, 36u);
    EXPECT_NEAR(first.bounds.min.x, 9.5f, 1e-5f);
    EXPECT_NEAR(first.bounds.max.x, 20.5f, 1e-5f);
    EXPECT_NEAR(first.bounds.max.z, 10.5f, 1e-5f);
    EXPECT_NEAR(next.bounds.min.z, 9.5f + cell, 1e-4f);
    EXPECT_NEAR(merged->mesh.bounds().max.z, 10.5f + cell, 1e-4f);
    // Each vertex keeps its own box's colour, uv transform and emission (a box's uvs are 0 or 1 at its corners).
    const Mesh& mesh = merged->mesh;
    ASSERT_EQ(mesh.tints.size(), mesh.positions.size());
    ASSERT_EQ(mesh.emissions.size(), mesh.positions.size());
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        const bool isBrick = mesh.positions[v].x > 15;
        EXPECT_EQ(mesh.tints[v], isBrick ? (Vec3{0.8f, 0.3f, 0.2f}) : (Vec3{0.5f, 0.5f, 0.5f})) << "vertex " << v;
        EXPECT_EQ(mesh.emissions[v], isBrick ? (Vec3{0.2f, 0.1f, 0}) : Vec3{}) << "vertex " << v;
        const Vec2 uv = mesh.uvs[v];
        if (isBrick) {
            EXPECT_TRUE(uv.x == 0.5f || uv.x == 2.5f) << "vertex " << v << " u " << uv.x;
            EXPECT_TRUE(uv.y == 0 || uv.y == 3) << "vertex " << v << " v " << uv.y;
        } else {
            EXPECT_TRUE((uv.x == 0 || uv.x == 1) && (uv.y == 0 || uv.y == 1)) << "vertex " << v;
        }
    }
    EXPECT_FALSE(Update());  // nothing changed: no rebuild
}

TEST_F(StaticBatchesTest, MaterialsMergeOnlyWhenTheyDrawAlike) {
    // Two boxes in one cell, a plain material and one changed in a single field: merged into one batch
    // when the field can ride in the vertices, two batches when the draw itself differs.
    struct Case {
        const char* what;
        void (*change)(Material&);
        size_t batches;
    } cases[] = {
        {"colour", [](Material& m) { m.color = {0.2f, 0.4f, 0.6f, 1}; }, 1},
        {"tiling and offset", [](Material& m) { m.tiling = {4, 4}, m.offset = {0.25f, 0.5f}; }, 1},
        {"alpha", [](Material& m) { m.color.a = 0.5f; }, 2},
        {"unlit", [](Material& m) { m.lit = false; }, 2},
        {"transparent", [](Material& m) { m.transparent = true; }, 2},
        {"double sided", [](Material& m) { m.doubleSided = true; }, 2},
        {"emission", [](Material& m) { m.emission = {0.2f, 0, 0, 1}; }, 1},
        {"texture", [](Material& m) { m.mainTexture = std::make_shared<Texture2D>(1, 1); }, 2},
    };
    for (const Case& c : cases) {
        auto changed = std::make_shared<Material>();
        c.change(*changed);
        MeshRenderer* plain = Box({10, 0, 10}, std::make_shared<Material>());
        MeshRenderer* other = Box({20, 0, 10}, changed);
        ASSERT_TRUE(Update()) << c.what;
        EXPECT_EQ(batches.batches().size(), c.batches) << c.what;
        plain->node()->SetActive(false);
        other->node()->SetActive(false);
    }
}

TEST_F(StaticBatchesTest, ARendererWithItsOwnMaterialIsLeftOutOfTheBatches) {
    // Its material is edited while it shows (a scrolling texture): baked into a batch, the edits would not be seen.
    MeshRenderer* scrolling = Box({10, 0, 10}, std::make_shared<Material>());
    Box({20, 0, 10}, std::make_shared<Material>());
    ASSERT_TRUE(Update());
    EXPECT_TRUE(StaticBatches::Covers(scrolling));
    scrolling->EditableMaterial(0)->offset = {0.5f, 0};
    EXPECT_TRUE(Update());
    EXPECT_FALSE(StaticBatches::Covers(scrolling));
    EXPECT_EQ(batches.rendererCount(), 1u);
    ASSERT_EQ(batches.batches().size(), 1u);
    EXPECT_EQ(batches.batches()[0]->mesh.indices.size(), 36u);
}

TEST_F(StaticBatchesTest, OneBigRendererSplitsIntoCellsByTriangle) {
    // A street-long strip of quads, one renderer as a merged city chunk is: five cells, the first four of one
    // block and the fifth of the next, each a range of its batch's triangles within the cell.
    auto m = std::make_shared<Mesh>();
    const int quads = 10;
    const float step = StaticBatches::kCellSize / 2;
    for (int q = 0; q < quads; ++q) {
        auto base = static_cast<uint32_t>(m->positions.size());
        const float x0 = static_cast<float>(q) * step, x1 = x0 + step;
        for (Vec3 p : {Vec3{x0, 0, 0}, Vec3{x0, 0, 4}, Vec3{x1, 0, 4}, Vec3{x1, 0, 0}}) {
            m->positions.push_back(p);
            m->normals.push_back({0, 1, 0});
            m->uvs.push_back({});
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m->indices.push_back(base + i);
    }
    m->MarkChanged();
    Node* n = Node::Create("Street");
    auto* r = n->AddComponent<MeshRenderer>();
    r->SetMesh(m);
    r->SetMaterial(0, std::make_shared<Material>());
    r->isStatic = true;
    ASSERT_TRUE(Update());
    ASSERT_EQ(batches.batches().size(), 2u);
    EXPECT_EQ(batches.batches()[0]->cells.size(), static_cast<size_t>(StaticBatches::kBlockCells));
    EXPECT_EQ(batches.batches()[1]->cells.size(), 1u);
    size_t triangles = 0;
    for (auto& b : batches.batches()) {
        uint32_t next = 0;
        for (const StaticBatches::Cell& c : b->cells) {
            EXPECT_EQ(RangeOf(*b, c).firstIndex, next) << "cells follow one another";
            EXPECT_LE(c.bounds.max.x - c.bounds.min.x, StaticBatches::kCellSize + 1e-3f);
            // Its clusters split its range in order, each a triangle's centre a square and bounds holding it.
            EXPECT_EQ(c.clusterCount, 4u) << "each of the cell's four triangles has its centre in a cluster of its own";
            for (uint32_t k = c.firstCluster; k < c.firstCluster + c.clusterCount; ++k) {
                const StaticBatches::Cluster& cl = b->clusters[k];
                EXPECT_EQ(cl.range.firstIndex, next) << "clusters follow one another in their cell";
                next += cl.range.indexCount;
                for (uint32_t i = cl.range.firstIndex; i < next; ++i) {
                    const float x = b->mesh.positions[b->mesh.indices[i]].x;
                    EXPECT_TRUE(x >= cl.bounds.min.x && x <= cl.bounds.max.x);
                    EXPECT_TRUE(x >= c.bounds.min.x && x <= c.bounds.max.x);
                }
            }
            EXPECT_EQ(next, RangeOf(*b, c).firstIndex + RangeOf(*b, c).indexCount);
        }
        EXPECT_EQ(next, b->mesh.indices.size());
        triangles += b->mesh.indices.size() / 3;
    }
    EXPECT_EQ(triangles, m->indices.size() / 3);
}

TEST_F(StaticBatchesTest, RangesJoinSeenClustersWithinACellAndAcrossCellsOnlyWhenMerged) {
    // Three cells along x, one metre apart: two of three clusters of six indices each, and one of a single
    // cluster (never asked about: it has the cell's bounds). Which are seen, and the ranges drawn.
    StaticBatches::Batch b;
    const uint32_t clustersOf[3] = {3, 3, 1};
    for (uint32_t cell = 0, k = 0; cell < 3; ++cell) {
        const float x = static_cast<float>(cell);
        b.cells.push_back({{{x, 0, 0}, {x + 1, 1, 1}}, {}, k, clustersOf[cell]});
        for (uint32_t i = 0; i < clustersOf[cell]; ++i, ++k) b.clusters.push_back({{k * 6, 6}, {{x, 0, 0}, {x + 1, 1, 1}}});
    }
    struct Case {
        const char* what;
        bool cellSeen[3], clusterSeen[7];
        bool merge;
        std::vector<std::pair<uint32_t, uint32_t>> ranges;  // first index, count
        float lastMaxX;
    } cases[] = {
        {"all, apart", {1, 1, 1}, {1, 1, 1, 1, 1, 1, 0}, false, {{0, 18}, {18, 18}, {36, 6}}, 3},
        {"all, merged", {1, 1, 1}, {1, 1, 1, 1, 1, 1, 0}, true, {{0, 42}}, 3},
        {"a hidden cluster splits its cell's run", {1, 1, 0}, {1, 0, 1, 1, 1, 1, 0}, false, {{0, 6}, {12, 6}, {18, 18}}, 2},
        {"the same merged", {1, 1, 0}, {1, 0, 1, 1, 1, 1, 0}, true, {{0, 6}, {12, 24}}, 2},
        {"a cell not seen leaves out its clusters", {0, 1, 1}, {1, 1, 1, 0, 1, 1, 0}, false, {{24, 12}, {36, 6}}, 3},
        {"none", {0, 0, 0}, {1, 1, 1, 1, 1, 1, 1}, true, {}, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<uint32_t, uint32_t>> drawn;
        float lastMaxX = 0;
        StaticBatches::ForEachRange(
            b, c.merge, [&](const StaticBatches::Cell& cell) { return c.cellSeen[cell.firstCluster / 3]; },
            [&](const StaticBatches::Cluster& cl) { return c.clusterSeen[cl.range.firstIndex / 6]; },
            [&](Mesh::SubMesh range, const Bounds& bounds) {
                drawn.emplace_back(range.firstIndex, range.indexCount);
                lastMaxX = bounds.max.x;
            });
        EXPECT_EQ(drawn, c.ranges) << c.what;
        EXPECT_EQ(lastMaxX, c.lastMaxX) << c.what << ": the last range's bounds";
    }
}

TEST_F(StaticBatchesTest, RebuildsOnChangeAndKeepsMirroredFacesOutward) {
    auto m = std::make_shared<Material>();
    MeshRenderer* a = Box({0, 0, 0}, m, true, {-2, 1, 1});  // mirrored in x
    ASSERT_TRUE(Update());
    const Mesh& mesh = batches.batches()[0]->mesh;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 &p = mesh.positions[mesh.indices[i]], &q = mesh.positions[mesh.indices[i + 1]],
                   &r = mesh.positions[mesh.indices[i + 2]];
        Vec3 n = Vec3::Cross(q - p, r - p);
        ASSERT_GT(Vec3::Dot(n, (p + q + r) / 3.0f), 0) << "triangle " << i / 3 << " turned inside out";
        ASSERT_GT(Vec3::Dot(n, mesh.normals[mesh.indices[i]]), 0) << "normal of triangle " << i / 3;
    }
    a->node()->SetActive(false);
    EXPECT_TRUE(Update());
    EXPECT_TRUE(batches.batches().empty());
    a->node()->SetActive(true);
    EXPECT_TRUE(Update());
    a->SetMaterial(0, Tinted({0.1f, 0.2f, 0.3f, 1}));  // a new material: its colour in the rebuilt vertices
    EXPECT_TRUE(Update());
    EXPECT_EQ(batches.batches()[0]->mesh.tints[0], (Vec3{0.1f, 0.2f, 0.3f}));
}

TEST_F(StaticBatchesTest, FrustumKeepsWhatTheCameraCanSee) {
    Mat4 vp = Mat4::Perspective(60, 16.0f / 9.0f, 0.3f, 100);  // a camera at the origin looking along +z
    Frustum f = Frustum::FromViewProjection(vp);
    struct {
        const char* where;
        Vec3 centre;
        bool seen;
    } cases[] = {{"ahead", {0, 0, 10}, true},       {"behind", {0, 0, -10}, false},
                 {"far left", {-50, 0, 10}, false}, {"straddling the edge", {-7, 0, 10}, true},
                 {"past far", {0, 0, 105}, false},  {"across far", {0, 0, 100.4f}, true}};
    for (auto& c : cases) {
        Bounds b{c.centre - Vec3{1, 1, 1}, c.centre + Vec3{1, 1, 1}};
        EXPECT_EQ(f.Intersects(b), c.seen) << c.where;
    }
    // A rotated, scaled box's world bounds enclose all its corners.
    Mat4 m = Mat4::TRS({5, 0, 0}, Quat::Euler(0, 45, 0), {2, 1, 1});
    Bounds w = Frustum::Transform({{-1, -1, -1}, {1, 1, 1}}, m);
    Vec3 corner = m.MultiplyPoint({1, 1, 1});
    EXPECT_LE(w.min.x, corner.x);
    EXPECT_GE(w.max.x, corner.x);
    EXPECT_NEAR(w.max.x - 5, 2 * std::cos(45 * kDeg2Rad) + std::sin(45 * kDeg2Rad), 1e-4f);
}

TEST_F(StaticBatchesTest, AdjoiningDrawRangesShowExactlyOneVersionOfACell) {
    // A detailed and a plain version of the same tree, each drawn in its own range of distances, their
    // triangles a little apart; wherever the camera stands, one of the two cells is drawn.
    auto leaf = std::make_shared<Material>();
    MeshRenderer* detailed = Box({40, 1, 40}, leaf, true, {3, 3, 3});
    MeshRenderer* plain = Box({41, 1, 39}, leaf, true, {2, 2, 2});
    detailed->drawTo = 100;
    plain->drawFrom = 100;
    ASSERT_TRUE(Update());
    ASSERT_EQ(batches.batches().size(), 2u) << "the ranges keep the versions in batches of their own";
    const StaticBatches::Batch *near = nullptr, *far = nullptr;
    for (auto& b : batches.batches()) (b->drawTo == 100 ? near : far) = b.get();
    ASSERT_TRUE(near && far);
    ASSERT_EQ(near->cells.size(), 1u);
    ASSERT_EQ(far->cells.size(), 1u);
    const float half = StaticBatches::kCellSize / 2;
    EXPECT_EQ(near->cells[0].centre, (Vec3{half, 0, half})) << "measured to the square, not to what it holds";
    EXPECT_EQ(far->cells[0].centre, near->cells[0].centre);
    for (float d = 0; d < 300; d += 0.5f) {
        const Vec3 eye = near->cells[0].centre + Vec3{d * 0.6f, d * 0.8f, 0};
        EXPECT_NE(near->InDrawRange(Vec3::Distance(near->cells[0].centre, eye)),
                  far->InDrawRange(Vec3::Distance(far->cells[0].centre, eye)))
            << "at " << d << " m";
    }
    // A range in the asset file is checked.
    for (const char* bad : {R"({"drawFrom":-1})", R"({"drawFrom":50,"drawTo":50})", R"({"drawTo":0})"})
        EXPECT_THROW(detailed->Deserialize(FieldReader(nlohmann::json::parse(bad), detailed->node())), Error) << bad;
}
