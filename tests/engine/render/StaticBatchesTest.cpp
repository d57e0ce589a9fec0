// StaticBatchesTest.cpp -- static geometry merges per look, layer and cell in world space; culling boxes.
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatches.h"
#include "game/core/GameLayers.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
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

TEST_F(StaticBatchesTest, GroupsByLookLayerAndCellInWorldSpace) {
    auto stone = Tinted({0.5f, 0.5f, 0.5f, 1});
    auto brick = Tinted({0.8f, 0.3f, 0.2f, 1}, {2, 3}, {0.5f, 0});
    auto glass = Tinted({1, 1, 1, 0.5f});
    glass->transparent = true;
    Box({10, 0, 10}, stone);
    Box({20, 0, 10}, brick);                             // same cell, only colour and uvs apart: merged
    Box({10, 0, 10 + StaticBatches::kCellSize}, stone);  // next cell
    Box({12, 0, 12}, glass);
    Box({14, 0, 14}, stone)->node()->SetLayer(GameLayers::Building);
    Box({30, 0, 30}, stone, false);  // moving: drawn by itself
    ASSERT_TRUE(Update());
    ASSERT_EQ(batches.batches().size(), 4u);
    EXPECT_EQ(batches.rendererCount(), 5u);
    const StaticBatches::Batch* merged = nullptr;
    for (auto& b : batches.batches())
        if (b->mesh.indices.size() == 72) merged = b.get();
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->layer, Layers::Default);
    const Material& look = *merged->material;
    EXPECT_EQ(look.color, Color::white());
    EXPECT_EQ(look.tiling, (Vec2{1, 1}));
    EXPECT_EQ(look.offset, (Vec2{0, 0}));
    EXPECT_NEAR(merged->mesh.bounds().min.x, 9.5f, 1e-5f);
    EXPECT_NEAR(merged->mesh.bounds().max.x, 20.5f, 1e-5f);
    // Each vertex keeps its own box's colour and uv transform (a box's uvs are 0 or 1 at its corners).
    const Mesh& mesh = merged->mesh;
    ASSERT_EQ(mesh.tints.size(), mesh.positions.size());
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        const bool isBrick = mesh.positions[v].x > 15;
        const Vec3 tint = isBrick ? Vec3{0.8f, 0.3f, 0.2f} : Vec3{0.5f, 0.5f, 0.5f};
        EXPECT_EQ(mesh.tints[v], tint) << "vertex " << v;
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
        {"emission", [](Material& m) { m.emission = {0.2f, 0, 0, 1}; }, 2},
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
    // A street-long strip of quads, one renderer as a merged city chunk is: each cell gets its own batch.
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
    ASSERT_EQ(batches.batches().size(), static_cast<size_t>(quads / 2));
    size_t triangles = 0;
    for (auto& b : batches.batches()) {
        triangles += b->mesh.indices.size() / 3;
        EXPECT_LE(b->mesh.bounds().max.x - b->mesh.bounds().min.x, StaticBatches::kCellSize + 1e-3f);
    }
    EXPECT_EQ(triangles, m->indices.size() / 3);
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
