// RoadGraph.h -- routes along the road grid's centre lines: from a point, onto its nearest road, along the
// roads through the crossings, and off the road to the destination.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "game/world/RoadGrid.h"

class RoadGraph {
public:
    explicit RoadGraph(const RoadGrid& grid) : _grid(grid) {}

    // The shortest route as a polyline from `from` to `to` (x, z), both ends included.
    // With a heading (x, z; zero for none), leaving backwards costs turnPenalty metres more, so a vehicle
    // drives on to the next crossing rather than turning round in the street.
    std::vector<engine::Vec2> Route(engine::Vec2 from, engine::Vec2 to, engine::Vec2 heading = {0, 0},
                                    float turnPenalty = 0) const;
    static float Length(const std::vector<engine::Vec2>& route);

private:
    // The nearest point on a road's centre line and the crossings at the two ends of its stretch.
    struct Attach {
        engine::Vec2 point;
        int nodeA, nodeB;
    };
    Attach attach(engine::Vec2 p) const;
    engine::Vec2 nodePos(int id) const;
    int nodeId(size_t ix, size_t iz) const { return static_cast<int>(ix * _grid.roadsZ.size() + iz); }

    const RoadGrid& _grid;
};
