// CityLayout.h -- what the city scene file places where: building colliders, street items, rescue and show points.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// World-space contents of a scene file, read without instantiating it (the content check runs before play).
class CityLayout {
public:
    struct Box {
        engine::Vec3 min, max;
        std::string node;  // path of the node that carries the collider
    };
    struct Point {
        engine::Vec3 position;
        std::string node;
    };

    std::vector<Box> buildings;      // box colliders on "Building" layer nodes, as world bounds
    std::vector<Point> impactItems;  // nodes below CityConfig's "ImpactItem" that copy a prefab
    std::vector<Point> rescuePoints; // direct children of "RescuePosFather"
    std::vector<Point> showPositions;  // nodes carrying a VehicleShowPos

    // Reads "Scenes/City"; throws engine::Error when the file is missing or malformed.
    static CityLayout Load(const std::string& scenePath = "Scenes/City");
    static CityLayout FromJson(const nlohmann::json& scene);

    // The building whose bounds contain (x, z) grown by margin, or null.
    const Box* BuildingAt(float x, float z, float margin = 0) const;
};
