// CityLayout.cpp -- walks a scene file's node trees, composing each node's pose as the engine would.
#include "game/world/CityLayout.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/platform/FileIO.h"
#include "game/core/GameLayers.h"

using nlohmann::json;
using engine::Mat4;
using engine::Quat;
using engine::Vec3;

namespace {
// Turns scene JSON into world-space lists. Load reads and parses the file, and FromJson starts a
// Walker at each root. The walker recurses through the children, handing down the world matrix,
// path, building flag and role, and appends what it finds to one shared CityLayout. BuildingAt
// then searches the collected bounds.
Vec3 vec(const json& j, const char* key, Vec3 fallback) {
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()};
}

bool hasComponent(const json& node, const char* type) {
    for (auto& c : node.value("components", json::array()))
        if (c.value("type", "") == type) return true;
    return false;
}

struct Walker {
    CityLayout& out;

    // The role says what the parent makes of this node: kItems below "ImpactItem", kRescue
    // directly below "RescuePosFather", otherwise kNone.
    void node(const json& j, const Mat4& parent, const std::string& parentPath, bool parentIsBuilding, int role) {
        const std::string path = parentPath.empty() ? j.value("name", "Node") : parentPath + "/" + j.value("name", "Node");
        const Mat4 world = parent * Mat4::TRS(vec(j, "position", {0, 0, 0}), Quat::Euler(vec(j, "rotation", {0, 0, 0})),
                                              vec(j, "scale", {1, 1, 1}));
        const Vec3 at = world.MultiplyPoint({0, 0, 0});
        // A node without a "layer" field takes the building flag from its parent; its own layer,
        // when given, overrides that for its subtree.
        bool building = parentIsBuilding;
        if (j.contains("layer"))  // by name or by number, as asset files may give it
            building = j["layer"].is_number() ? j["layer"].get<int>() == GameLayers::Building
                                              : j["layer"].get<std::string>() == "Building";
        if (role == kItems && j.contains("prefab")) out.impactItems.push_back({at, path});
        if (role == kRescue) out.rescuePoints.push_back({at, path});
        if (hasComponent(j, "VehicleShowPos")) out.showPositions.push_back({at, path});
        if (building)
            for (auto& c : j.value("components", json::array()))
                if (c.value("type", "") == "BoxCollider" && !c.value("isTrigger", false)) box(c, world, path);
        const std::string name = j.value("name", "");
        int childRole = kNone;
        // kItems passes on to all deeper levels, while kRescue is set only by the parent's name
        // and so ends after one level.
        if (name == "ImpactItem" || role == kItems) childRole = kItems;
        if (name == "RescuePosFather") childRole = kRescue;
        for (auto& ch : j.value("children", json::array())) node(ch, world, path, building, childRole);
    }

    // Transforms the eight corners and keeps their extremes, so a rotated box gets larger bounds:
    // a 2 x 2 footprint turned by 45 degrees becomes about 2.83 wide.
    void box(const json& c, const Mat4& world, const std::string& path) {
        const Vec3 center = vec(c, "center", {0, 0, 0});
        const Vec3 half = vec(c, "size", {1, 1, 1}) * 0.5f;
        // Starts inverted, so the first corner replaces both limits.
        CityLayout::Box b{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}, path};
        for (int k = 0; k < 8; ++k) {
            // Each bit of k picks a side of one axis; k = 5 gives +x, -y, +z.
            Vec3 corner = center + Vec3{k & 1 ? half.x : -half.x, k & 2 ? half.y : -half.y, k & 4 ? half.z : -half.z};
            Vec3 w = world.MultiplyPoint(corner);
            b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y), std::min(b.min.z, w.z)};
            b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y), std::max(b.max.z, w.z)};
        }
        out.buildings.push_back(b);
    }

    static constexpr int kNone = 0, kItems = 1, kRescue = 2;
};
}  // namespace

CityLayout CityLayout::FromJson(const json& scene) {
    CityLayout layout;
    Walker w{layout};
    try {
        for (auto& root : scene.at("roots")) w.node(root, Mat4::Identity(), "", false, Walker::kNone);
    } catch (const json::exception& e) {
        // A missing "roots" or a wrongly typed field ends up here, so callers handle one error
        // type.
        throw engine::Error(std::string("[CityLayout] malformed scene: ") + e.what());
    }
    return layout;
}

CityLayout CityLayout::Load(const std::string& scenePath) {
    auto file = engine::Resources::FileFor(scenePath, ".json");
    auto text = file.empty() ? std::nullopt : engine::FileIO::ReadText(file);
    if (!text) throw engine::Error("[CityLayout] missing " + scenePath + ".json");
    // With exceptions off, bad text yields a discarded value, tested next.
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded()) throw engine::Error("[CityLayout] " + scenePath + ".json is not JSON");
    return FromJson(j);
}

// Height is ignored and the edges are excluded: with max.x 10 and margin 2, x = 11.9 can match but
// 12 cannot. The first match wins, and the pointer is valid only while the buildings list is
// unchanged.
const CityLayout::Box* CityLayout::BuildingAt(float x, float z, float margin) const {
    for (auto& b : buildings)
        if (x > b.min.x - margin && x < b.max.x + margin && z > b.min.z - margin && z < b.max.z + margin) return &b;
    return nullptr;
}
