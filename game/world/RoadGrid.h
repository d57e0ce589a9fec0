// RoadGrid.h -- the city's road grid (assets City/RoadGrid.json): where the roads, sidewalks and blocks are.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct RoadPlaza {
    std::string name;
    engine::Vec2 min, max;  // x, z
};

class RoadGrid {
public:
    float extentMin = -300, extentMax = 300;
    float roadWidth = 12, sidewalkWidth = 4;
    std::vector<float> roadsX;  // x of the roads running north-south
    std::vector<float> roadsZ;  // z of the roads running east-west
    std::vector<RoadPlaza> plazas;  // paved drivable areas beside the roads (the hospital forecourt)

    // Loads the grid from the resource "City/RoadGrid"; throws engine::Error when missing or malformed.
    static const RoadGrid& Get();
    static RoadGrid FromJson(const std::string& text);

    // On the carriageway of a road or on a plaza (x, z in metres).
    bool IsOnRoad(float x, float z) const;
    // On a road, a plaza or a sidewalk.
    bool IsPaved(float x, float z) const;
    // Inside a block's building area (neither paved nor outside the city).
    bool IsInBlock(float x, float z) const;
    // The nearest point on a road's centre line.
    engine::Vec2 NearestRoadCentre(float x, float z) const;
};
