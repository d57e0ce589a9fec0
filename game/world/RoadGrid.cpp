// RoadGrid.cpp -- reads the grid and answers where a point lies.
#include "game/world/RoadGrid.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/platform/FileIO.h"

namespace {
// Describes the city as straight road centre lines at fixed x or fixed z inside a square extent,
// plus rectangular plazas. A point is classified by its distance to the nearest lines: road or
// plaza first, then sidewalk, and block for what remains inside the extent. Get loads the grid
// once and shares it.
bool nearLine(const std::vector<float>& lines, float v, float halfWidth) {
    for (float l : lines)
        if (std::fabs(v - l) <= halfWidth) return true;
    return false;
}
}  // namespace

RoadGrid RoadGrid::FromJson(const std::string& text) {
    RoadGrid g;
    try {
        auto j = nlohmann::json::parse(text);
        g.extentMin = j.at("extent").at(0).get<float>();
        g.extentMax = j.at("extent").at(1).get<float>();
        g.roadWidth = j.at("roadWidth").get<float>();
        g.sidewalkWidth = j.at("sidewalkWidth").get<float>();
        g.roadsX = j.at("roadsX").get<std::vector<float>>();
        g.roadsZ = j.at("roadsZ").get<std::vector<float>>();
        // Plazas are optional, unlike the other fields. Their corners are Vec2, whose y holds the
        // world z.
        for (auto& p : j.value("plazas", nlohmann::json::array()))
            g.plazas.push_back({p.at("name").get<std::string>(), {p.at("min").at(0).get<float>(), p.at("min").at(1).get<float>()},
                                {p.at("max").at(0).get<float>(), p.at("max").at(1).get<float>()}});
    } catch (const nlohmann::json::exception& e) {
        throw engine::Error(std::string("[RoadGrid] malformed City/RoadGrid.json: ") + e.what());
    }
    return g;
}

const RoadGrid& RoadGrid::Get() {
    // Built on the first call. If loading throws, the grid stays uninitialised and the next call
    // tries again.
    static RoadGrid grid = [] {
        auto file = engine::Resources::FileFor("City/RoadGrid", ".json");
        auto text = file.empty() ? std::nullopt : engine::FileIO::ReadText(file);
        if (!text) throw engine::Error("[RoadGrid] missing City/RoadGrid.json");
        return FromJson(*text);
    }();
    return grid;
}

bool RoadGrid::IsOnRoad(float x, float z) const {
    if (x < extentMin || x > extentMax || z < extentMin || z > extentMax) return false;
    // With a road width of 10, a line at x = 40 covers 35 to 45, edges included.
    const float h = roadWidth * 0.5f;
    if (nearLine(roadsX, x, h) || nearLine(roadsZ, z, h)) return true;
    for (auto& p : plazas)
        if (x >= p.min.x && x <= p.max.x && z >= p.min.y && z <= p.max.y) return true;
    return false;
}

bool RoadGrid::IsPaved(float x, float z) const {
    if (IsOnRoad(x, z)) return true;
    // Checked again because a false from IsOnRoad may also mean the point is outside the extent.
    if (x < extentMin || x > extentMax || z < extentMin || z > extentMax) return false;
    // The sidewalk widens the strip on both sides: width 10 and sidewalk 3 reach 8 from the line.
    const float h = roadWidth * 0.5f + sidewalkWidth;
    return nearLine(roadsX, x, h) || nearLine(roadsZ, z, h);
}

bool RoadGrid::IsInBlock(float x, float z) const {
    return x >= extentMin && x <= extentMax && z >= extentMin && z <= extentMax && !IsPaved(x, z);
}

// Compares the straight distance to each line and moves the point onto the closest. For (12, 30)
// with roadsX 0 and 20 and roadsZ 25, the distances are 12, 8 and 5, giving (12, 25). A tie keeps
// the earlier line, so roadsX wins over roadsZ. Without roads the point comes back unchanged, and
// plazas play no part.
engine::Vec2 RoadGrid::NearestRoadCentre(float x, float z) const {
    engine::Vec2 best{x, z};
    float bestD = std::numeric_limits<float>::max();
    for (float rx : roadsX) {
        float d = std::fabs(x - rx);
        // The coordinate along the road is clamped, so a point beyond the city lands on the road's
        // end.
        if (d < bestD) bestD = d, best = {rx, std::clamp(z, extentMin, extentMax)};
    }
    for (float rz : roadsZ) {
        float d = std::fabs(z - rz);
        if (d < bestD) bestD = d, best = {std::clamp(x, extentMin, extentMax), rz};
    }
    return best;
}
