// MeshTest.cpp -- primitive shapes face outwards, mesh descriptions and resources, copies on edit.
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/TestWorld.h"

using namespace engine;
using nlohmann::json;

namespace {
class MeshTest : public TestWorld {};

// Every triangle's winding normal points away from the shape's centre (the renderer culls back faces).
void expectOutward(const Mesh& m, const char* name) {
    ASSERT_FALSE(m.indices.empty()) << name;
    ASSERT_EQ(m.normals.size(), m.positions.size()) << name;
    ASSERT_EQ(m.uvs.size(), m.positions.size()) << name;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3 &a = m.positions[m.indices[i]], &b = m.positions[m.indices[i + 1]], &c = m.positions[m.indices[i + 2]];
        Vec3 n = Vec3::Cross(b - a, c - a);
        if (n.SqrLength() < 1e-12f) continue;  // degenerate pole triangles carry no face
        // Flat shapes lie in a plane through the centre: there the vertex normal says which side is out.
        float out = Vec3::Dot(n, (a + b + c) / 3.0f);
        if (std::fabs(out) < 1e-6f) out = Vec3::Dot(n, m.normals[m.indices[i]]);
        ASSERT_GT(out, 0) << name << " triangle " << i / 3;
        ASSERT_GT(Vec3::Dot(n, m.normals[m.indices[i]]), 0) << name << " normal of triangle " << i / 3;
    }
}
}  // namespace

TEST_F(MeshTest, PrimitivesFaceOutwardsWithTheEditorsSizes) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vec3 size;
    } cases[] = {
        {"box", Mesh::Box({2, 3, 4}), {2, 3, 4}},
        {"cylinder", Mesh::Cylinder(), {1, 2, 1}},
        {"sphere", Mesh::Sphere(), {1, 1, 1}},
        {"plane", Mesh::Plane(), {10, 0, 10}},
        {"quad", Mesh::Quad(), {1, 1, 0}},
    };
    for (auto& c : cases) {
        expectOutward(*c.mesh, c.name);
        Vec3 ext = c.mesh->bounds().max - c.mesh->bounds().min;
        EXPECT_NEAR(ext.x, c.size.x, 1e-3f) << c.name;
        EXPECT_NEAR(ext.y, c.size.y, 1e-3f) << c.name;
        EXPECT_NEAR(ext.z, c.size.z, 1e-3f) << c.name;
    }
    // The quad faces a camera that looks along +z; the plane faces up.
    EXPECT_EQ(Mesh::Quad()->normals[0], Vec3(0, 0, -1));
    EXPECT_EQ(Mesh::Plane()->normals[0], Vec3(0, 1, 0));
}

TEST_F(MeshTest, DescriptionsAndTheirErrors) {
    auto box = Mesh::FromJson(json::parse(R"({"shape":"box","size":[1,2,3]})"), "t");
    EXPECT_NEAR(box->bounds().max.z, 1.5f, 1e-5f);
    // Equal descriptions share one mesh.
    EXPECT_EQ(box, Mesh::FromJson(json::parse(R"({"shape":"box","size":[1,2,3]})"), "t"));
    EXPECT_EQ(Mesh::FromJson("sphere", "t")->bounds().max.y, 0.5f);

    auto tri = Mesh::FromJson(
        json::parse(R"({"shape":"custom","positions":[0,0,0, 0,1,0, 1,0,0, 2,0,0],
                        "indices":[0,1,2, 2,1,3], "submeshes":[[0,3],[3,3]]})"), "t");
    EXPECT_EQ(tri->subMeshCount(), 2u);
    EXPECT_EQ(tri->subMesh(1).firstIndex, 3u);
    EXPECT_EQ(tri->subMesh(5).firstIndex, 3u);  // beyond the list: the last
    EXPECT_NEAR(tri->normals[0].z, -1, 1e-5f);  // computed from the clockwise winding
    EXPECT_TRUE(tri->uvs.empty()) << "no uvs given: none kept, which reads as (0, 0)";
    struct {
        const char* uvs;
        size_t kept;
    } uvCases[] = {{"0,0, 0,0, 0,0, 0,0", 0}, {"0,0, 0,1, 0,0, 0,0", 4}};
    for (const auto& c : uvCases) {
        auto withUvs = Mesh::FromJson(json::parse(std::string(R"({"shape":"custom","positions":[0,0,0, 0,1,0, 1,0,0, 2,0,0],
                        "indices":[0,1,2, 2,1,3], "uvs":[)") + c.uvs + "]}"), "t");
        EXPECT_EQ(withUvs->uvs.size(), c.kept) << "uvs " << c.uvs;
    }

    const char* bad[] = {
        R"({"shape":"custom","positions":[0,0,0],"indices":[0,0,1]})",          // index past the vertices
        R"({"shape":"custom","positions":[0,0,0, 1,0],"indices":[]})",          // not triples
        R"({"shape":"custom","positions":[0,0,1e300],"indices":[0,0,0]})",     // beyond a float
        R"({"shape":"custom","positions":[0,0,0],"indices":[0,0,0],"normals":[0,1,0, 0,1,0]})",
        R"({"shape":"custom","positions":[0,0,0],"indices":[0,0,0],"submeshes":[[0,6]]})",
        R"({"shape":"pyramid"})",
        R"("Models/NoSuchMesh")",
        R"(42)",
    };
    for (const char* b : bad) EXPECT_THROW(Mesh::FromJson(json::parse(b), "t"), Error) << b;
}

TEST_F(MeshTest, ResourceFileAndEditableCopy) {
    auto dir = dataDir() / "assets";
    std::filesystem::create_directories(dir / "Models");
    std::ofstream(dir / "Models/Tri.mesh.json") << R"({"positions":[0,0,0, 0,1,0, 1,0,0],"indices":[0,1,2]})";
    Resources::SetRoot(dir);

    Node* a = Node::Create("A");
    Node* b = Node::Create("B");
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    ra->Deserialize(FieldReader(json::parse(R"({"mesh":"Models/Tri","material":{"color":"#FF000080"}})"), a));
    rb->Deserialize(FieldReader(json::parse(R"({"mesh":"Models/Tri","materials":[{"lit":false},{"emission":[1,1,0]}]})"), b));
    ASSERT_EQ(ra->sharedMesh(), rb->sharedMesh());
    EXPECT_NEAR(ra->sharedMaterial(0)->color.a, 128 / 255.0f, 1e-4f);
    EXPECT_FALSE(rb->sharedMaterial(0)->lit);
    EXPECT_TRUE(rb->sharedMaterial(1)->emissive());
    EXPECT_EQ(rb->sharedMaterial(2), nullptr);
    // Equal inline materials are one object (prefab copies batch together); editing one copies it.
    rb->Deserialize(FieldReader(json::parse(R"({"material":{"color":"#FF000080"}})"), b));
    EXPECT_EQ(rb->sharedMaterial(0), ra->sharedMaterial(0));
    rb->EditableMaterial(0)->color = Color::white();
    EXPECT_NEAR(ra->sharedMaterial(0)->color.a, 128 / 255.0f, 1e-4f);

    // Denting one vehicle's body leaves the other's alone and bumps the version the renderer watches.
    uint64_t before = ra->contentVersion();
    Mesh* m = ra->EditableMesh();
    uint64_t v = m->version();
    m->positions[1].y = 3;
    m->MarkChanged();
    EXPECT_GT(m->version(), v);
    EXPECT_GT(ra->contentVersion(), before);
    EXPECT_EQ(m->bounds().max.y, 3);
    EXPECT_EQ(rb->sharedMesh()->bounds().max.y, 1);
    EXPECT_EQ(ra->EditableMesh(), m);  // copied once
}
