// Mesh.cpp -- procedural primitives, normals, bounds and the JSON / resource forms of meshes.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/PrefabJson.h"
#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFile.h"
#include "engine/platform/FileIO.h"

namespace engine {
namespace {

// One flat quad face: seen from outside (looking along -n), u points right and v up.
void addFace(Mesh& m, const Vec3& c, const Vec3& n, const Vec3& v, float halfU, float halfV) {
    // This order of the cross product makes u point right in the left-handed space: n = (0, 0, -1)
    // and v = (0, 1, 0) give u = (1, 0, 0). n and v must be perpendicular unit vectors, or the
    // half sizes are no longer lengths.
    Vec3 u = Vec3::Cross(n, v);
    auto base = static_cast<uint32_t>(m.positions.size());
    // Corners run lower left, upper left, upper right, lower right, clockwise from outside. The
    // same signs give the uvs, -1 becoming 0 and 1 becoming 1.
    const float su[4] = {-1, -1, 1, 1}, sv[4] = {-1, 1, 1, -1};
    for (int i = 0; i < 4; ++i) {
        m.positions.push_back(c + u * (su[i] * halfU) + v * (sv[i] * halfV));
        m.normals.push_back(n);
        m.uvs.push_back({(su[i] + 1) * 0.5f, (sv[i] + 1) * 0.5f});
    }
    // Offsetting by base lets several faces be appended to one mesh, as Box does.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// Only an absent key takes the default; a value of the wrong type throws instead of being
// replaced.
float numberAt(const nlohmann::json& j, const char* key, float def, const std::string& where) {
    if (!j.contains(key)) return def;
    if (!HoldsFloat(j[key])) throw Error(where + ": mesh field '" + key + "' must be a number");
    return j[key].get<float>();
}

Vec2 vec2At(const nlohmann::json& j, const char* key, Vec2 def, const std::string& where) {
    if (!j.contains(key)) return def;
    const auto& a = j[key];
    if (!a.is_array() || a.size() != 2 || !HoldsFloat(a[0]) || !HoldsFloat(a[1]))
        throw Error(where + ": mesh field '" + key + "' must be [w, h]");
    return {a[0].get<float>(), a[1].get<float>()};
}

// Reads a flat number list into T, stride numbers per element: 3 for Vec3, 2 for Vec2. Six numbers
// make two Vec3, seven throw. An absent key gives an empty list, which customMesh takes as "not
// supplied" for normals and uvs.
template <class T>
std::vector<T> flatList(const nlohmann::json& j, const char* key, size_t stride, const std::string& where) {
    std::vector<T> out;
    if (!j.contains(key)) return out;
    const auto& a = j[key];
    if (!a.is_array() || a.size() % stride != 0)
        throw Error(where + ": mesh field '" + key + "' must be a flat list of " + std::to_string(stride) + "-tuples");
    for (size_t i = 0; i < a.size(); i += stride) {
        // Room for three numbers, so stride must not exceed 3.
        float f[3] = {};
        for (size_t k = 0; k < stride; ++k) {
            if (!HoldsFloat(a[i + k])) throw Error(where + ": mesh field '" + key + "' holds a non-number");
            f[k] = a[i + k].get<float>();
        }
        if constexpr (std::is_same_v<T, Vec3>) out.push_back({f[0], f[1], f[2]});
        else if constexpr (std::is_same_v<T, Vec2>) out.push_back({f[0], f[1]});
        else out.push_back(static_cast<T>(f[0]));
    }
    return out;
}

// Builds a mesh from inline or file data and checks it before use. Positions are read first
// because the checks of indices, normals and uvs compare against their count.
std::shared_ptr<Mesh> customMesh(const nlohmann::json& j, const std::string& where) {
    auto m = std::make_shared<Mesh>();
    m->positions = flatList<Vec3>(j, "positions", 3, where);
    m->normals = flatList<Vec3>(j, "normals", 3, where);
    m->uvs = flatList<Vec2>(j, "uvs", 2, where);
    if (!j.contains("indices") || !j["indices"].is_array() || j["indices"].size() % 3 != 0)
        throw Error(where + ": mesh 'indices' must be a list of triangles");
    for (const auto& e : j["indices"]) {
        // Negative and fractional numbers are refused by the type test. The comparison is made in
        // 64 bits before narrowing, so 4294967296 is rejected and does not wrap to vertex 0.
        if (!e.is_number_unsigned() || e.get<uint64_t>() >= m->positions.size())
            throw Error(where + ": mesh index " + e.dump() + " is not a vertex of the mesh");
        m->indices.push_back(e.get<uint32_t>());
    }
    // Normals and uvs are either left out or given once per vertex; a partial list is an error.
    if (!m->normals.empty() && m->normals.size() != m->positions.size())
        throw Error(where + ": mesh has " + std::to_string(m->normals.size()) + " normals for " +
                    std::to_string(m->positions.size()) + " positions");
    if (!m->uvs.empty() && m->uvs.size() != m->positions.size())
        throw Error(where + ": mesh has " + std::to_string(m->uvs.size()) + " uvs for " +
                    std::to_string(m->positions.size()) + " positions");
    if (j.contains("submeshes")) {
        for (const auto& r : j["submeshes"]) {
            if (!r.is_array() || r.size() != 2 || !r[0].is_number_unsigned() || !r[1].is_number_unsigned() ||
                r[0].get<uint64_t>() + r[1].get<uint64_t>() > m->indices.size())
                throw Error(where + ": mesh submesh " + r.dump() + " is not a range of its indices");
            m->submeshes.push_back({r[0].get<uint32_t>(), r[1].get<uint32_t>()});
        }
    }
    m->DropZeroUvs();
    // RecalculateNormals uses the indices to look up positions unchecked, so this must stay after
    // the index check above.
    if (m->normals.empty()) m->RecalculateNormals();
    // Comes last so that the new version and the bounds describe the finished data.
    m->MarkChanged();
    return m;
}

// Maps a shape name to its builder, with defaults for fields that are absent. An unknown name
// returns null, which fromJsonUncached turns into an error that names the shape.
std::shared_ptr<Mesh> shapeMesh(const std::string& shape, const nlohmann::json& j, const std::string& where) {
    if (shape == "box") {
        Vec3 size{1, 1, 1};
        if (j.contains("size")) {
            const auto& s = j["size"];
            if (!s.is_array() || s.size() != 3) throw Error(where + ": box 'size' must be [x, y, z]");
            size = {s[0].get<float>(), s[1].get<float>(), s[2].get<float>()};
        }
        return Mesh::Box(size);
    }
    // The segment count is read as a float and truncated, so 8.9 gives 8; Cylinder and Sphere
    // raise counts that are too small.
    if (shape == "cylinder")
        return Mesh::Cylinder(numberAt(j, "radius", 0.5f, where), numberAt(j, "height", 2, where),
                              static_cast<int>(numberAt(j, "segments", 20, where)));
    if (shape == "sphere")
        return Mesh::Sphere(numberAt(j, "radius", 0.5f, where), static_cast<int>(numberAt(j, "segments", 16, where)));
    if (shape == "plane") return Mesh::Plane(vec2At(j, "size", {10, 10}, where));
    if (shape == "quad") return Mesh::Quad(vec2At(j, "size", {1, 1}, where));
    if (shape == "custom") return customMesh(j, where);
    return nullptr;
}

const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<Mesh>([](const std::string& path) -> std::shared_ptr<Mesh> {
        // The binary twin loads a hundred times faster; a damaged one is reported and the JSON read instead.
        auto file = Resources::FileFor(path, ".mesh.json");
        if (auto bin = Resources::FileFor(path, ".mesh.bin"); !bin.empty()) {
            try {
                if (auto bytes = FileIO::ReadAll(bin)) return MeshFile::Read(*bytes, path + ".mesh.bin");
            } catch (const Error& e) {
                // Without a JSON file there is nothing to fall back on, so the error of the binary
                // file goes on to the caller.
                if (file.empty()) throw;
                Log::Warn("mesh", std::string(e.what()) + "; reading " + path + ".mesh.json instead");
            }
        }
        if (file.empty()) return nullptr;
        FileIO::ReadError error;
        auto text = FileIO::ReadText(file, &error);
        if (!text) throw Error(error.why);
        auto j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) throw Error(path + ".mesh.json: not a JSON object");
        // A mesh file is read as custom data directly; a "shape" field in it is not looked at.
        return customMesh(j, path + ".mesh.json");
    });
    return true;
}();

}  // namespace

// A slot past the end gets the last range: with two submeshes, i = 5 returns submesh 1. Without
// submeshes, every i returns the whole index list.
Mesh::SubMesh Mesh::subMesh(size_t i) const {
    if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return submeshes[std::min(i, submeshes.size() - 1)];
}

// The version starts at 1 and a GpuSlot at 0, so a new mesh already differs from "never uploaded".
// Each call walks all positions for the bounds, so call it once after a batch of edits, not per
// vertex.
void Mesh::MarkChanged() {
    ++version_;
    recalculateBounds();
}

void Mesh::recalculateBounds() {
    if (positions.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex, not from a zero box, which would pull the origin in: points with
    // x from 5 to 7 must give min.x = 5, not 0.
    bounds_.min = bounds_.max = positions[0];
    for (const Vec3& p : positions) bounds_.Encapsulate(p);
}

void Mesh::DropZeroUvs() {
    // The test is exact, and one non-zero uv keeps the whole list. An empty list passes too and
    // stays empty.
    if (std::all_of(uvs.begin(), uvs.end(), [](const Vec2& uv) { return uv.x == 0 && uv.y == 0; })) {
        uvs.clear();
        // clear() alone keeps the capacity; this asks for the memory back.
        uvs.shrink_to_fit();
    }
}

// Sums the face normals at each vertex, then normalises. Only vertices shared by index are
// smoothed; duplicates at the same position keep separate normals, which preserves hard edges. The
// indices must already be valid.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3{});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product is left unnormalised because its length is twice the triangle's area:
        // a triangle of area 2 weighs 4, one of area 0.5 weighs 1. Clockwise corners (0,0,0),
        // (0,1,0), (1,1,0) give a normal towards -z.
        Vec3 n = Vec3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) n = n.Normalized();
}

// Each face has its own four vertices, 24 in all with 36 indices, because corners shared between
// faces could not hold three different normals.
std::shared_ptr<Mesh> Mesh::Box(const Vec3& size) {
    auto m = std::make_shared<Mesh>();
    Vec3 h = size * 0.5f;
    addFace(*m, {0, 0, -h.z}, {0, 0, -1}, {0, 1, 0}, h.x, h.y);  // front (towards -z)
    addFace(*m, {0, 0, h.z}, {0, 0, 1}, {0, 1, 0}, h.x, h.y);    // back
    // On the left and right faces u runs along z, so the half width is h.z.
    addFace(*m, {-h.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, h.z, h.y);  // left
    addFace(*m, {h.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, h.z, h.y);    // right
    addFace(*m, {0, h.y, 0}, {0, 1, 0}, {0, 0, 1}, h.x, h.z);    // top
    addFace(*m, {0, -h.y, 0}, {0, -1, 0}, {0, 0, 1}, h.x, h.z);  // bottom
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    // Fewer than three segments enclose no volume, so smaller, zero and negative counts become 3.
    segments = std::max(segments, 3);
    const float hy = height * 0.5f;
    // Side: a ring of vertex pairs, the seam duplicated so the uvs wrap.
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        Vec3 n{std::cos(a), 0, std::sin(a)};
        float u = static_cast<float>(i) / static_cast<float>(segments);
        m->positions.push_back({n.x * radius, -hy, n.z * radius});
        m->positions.push_back({n.x * radius, hy, n.z * radius});
        m->normals.push_back(n);
        m->normals.push_back(n);
        m->uvs.push_back({u, 0});
        m->uvs.push_back({u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // b and b + 1 are the bottom and top of pair i, b + 2 and b + 3 those of the next pair.
        // With 20 segments the last b is 38, and b + 3 = 41 is the last side vertex, the
        // duplicated seam.
        auto b = static_cast<uint32_t>(i * 2);
        for (uint32_t k : {b, b + 1, b + 2, b + 1, b + 3, b + 2}) m->indices.push_back(k);
    }
    // Caps: a centre and a rim each.
    for (float side : {1.0f, -1.0f}) {
        // The caps do not reuse the side's rim vertices, since their normals point along y and
        // their uvs map a disc.
        auto centre = static_cast<uint32_t>(m->positions.size());
        Vec3 n{0, side, 0};
        m->positions.push_back({0, hy * side, 0});
        m->normals.push_back(n);
        m->uvs.push_back({0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
            m->positions.push_back({std::cos(a) * radius, hy * side, std::sin(a) * radius});
            m->normals.push_back(n);
            m->uvs.push_back({0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        }
        for (int i = 0; i < segments; ++i) {
            uint32_t a = centre + 1 + static_cast<uint32_t>(i);
            // The modulo closes the rim: with 20 segments, i = 19 joins rim vertex 19 to rim
            // vertex 0. The disc uvs do not jump there, so no duplicate is needed.
            uint32_t b = centre + 1 + static_cast<uint32_t>((i + 1) % segments);
            // Both rims run in the same direction of angle, so the bottom cap swaps a and b to
            // stay clockwise when seen from below.
            if (side > 0) {
                for (uint32_t k : {centre, b, a}) m->indices.push_back(k);
            } else {
                for (uint32_t k : {centre, a, b}) m->indices.push_back(k);
            }
        }
    }
    m->MarkChanged();
    return m;
}

// A grid of rings + 1 rows from the top pole to the bottom one, each with segments + 1 vertices so
// that the uv seam is duplicated. The default of 16 segments gives 8 rings, 9 * 17 = 153 vertices
// and 224 triangles.
std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 4);
    const int rings = std::max(segments / 2, 2);  // an even count puts a ring on the equator
    for (int r = 0; r <= rings; ++r) {
        float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the top
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            m->positions.push_back(n * radius);
            m->normals.push_back(n);
            m->uvs.push_back({static_cast<float>(s) / static_cast<float>(segments),
                              1 - static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a is the vertex at row r and column s, b the one directly below it in the next row.
            uint32_t a = static_cast<uint32_t>(r) * row + static_cast<uint32_t>(s), b = a + row;
            // In the top row a and a + 1 meet at the pole, so this triangle would have no area.
            // The test below leaves out its counterpart at the bottom pole.
            if (r != 0)
                for (uint32_t k : {a, a + 1, b}) m->indices.push_back(k);
            if (r != rings - 1)
                for (uint32_t k : {a + 1, b + 1, b}) m->indices.push_back(k);
        }
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::Plane(const Vec2& size) {
    auto m = std::make_shared<Mesh>();
    // With v along +z, u comes out as +x, so size.x is the extent in x and size.y the extent in z.
    addFace(*m, {}, {0, 1, 0}, {0, 0, 1}, size.x * 0.5f, size.y * 0.5f);
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad(const Vec2& size) {
    auto m = std::make_shared<Mesh>();
    addFace(*m, {}, {0, 0, -1}, {0, 1, 0}, size.x * 0.5f, size.y * 0.5f);
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::FromJson(const nlohmann::json& j, const std::string& where) {
    // Equal descriptions share one mesh: a city of identical boxes holds one box.
    static std::map<std::string, std::weak_ptr<Mesh>> shared;
    // The key is the text of the description, so "box" and { "shape": "box" } give two separate
    // meshes although their shapes are equal.
    const std::string key = j.dump();
    if (auto it = shared.find(key); it != shared.end())
        if (auto m = it->second.lock()) return m;
    auto m = fromJsonUncached(j, where);
    // Reached only when the build did not throw, so failed descriptions are tried again. The weak
    // pointer lets a mesh go with its last user.
    shared[key] = m;
    return m;
}

std::shared_ptr<Mesh> Mesh::fromJsonUncached(const nlohmann::json& j, const std::string& where) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        // Primitive names are matched before resources, so a resource with one of these exact
        // names cannot be reached by a plain string.
        if (s == "box" || s == "cylinder" || s == "sphere" || s == "plane" || s == "quad")
            return shapeMesh(s, nlohmann::json::object(), where);
        auto res = Resources::Load<Mesh>(s);
        if (!res) throw Error(where + ": no mesh resource '" + s + "'");
        return res;
    }
    // contains() has to come before j["shape"], because indexing a const JSON object with an
    // absent key is undefined.
    if (!j.is_object() || !j.contains("shape") || !j["shape"].is_string())
        throw Error(where + ": a mesh is a shape name, a resource path or { \"shape\": ... }");
    const auto shape = j["shape"].get<std::string>();
    auto m = shapeMesh(shape, j, where);
    if (!m) throw Error(where + ": unknown mesh shape '" + shape + "'");
    return m;
}

}  // namespace engine
