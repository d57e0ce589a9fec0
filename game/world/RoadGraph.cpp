// RoadGraph.cpp -- Dijkstra over the crossings of the grid, with the two ends joined to the crossings of
// the stretch they lie on.
#include "game/world/RoadGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The index of the grid line at or below v, clamped so that [i, i + 1] is a stretch of the list.
size_t stretchBelow(const std::vector<float>& lines, float v) {
    size_t i = 0;
    while (i + 2 < lines.size() && lines[i + 1] <= v) ++i;
    return i;
}
float dist(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

engine::Vec2 RoadGraph::nodePos(int id) const {
    const size_t nz = _grid.roadsZ.size();
    return {_grid.roadsX[static_cast<size_t>(id) / nz], _grid.roadsZ[static_cast<size_t>(id) % nz]};
}

RoadGraph::Attach RoadGraph::attach(engine::Vec2 p) const {
    const engine::Vec2 c = _grid.NearestRoadCentre(p.x, p.y);
    Attach a{c, 0, 0};
    // On a north-south road the stretch runs between two east-west roads, and the other way round.
    auto xs = std::find(_grid.roadsX.begin(), _grid.roadsX.end(), c.x);
    // A north-south road keeps the point's z (clamped into the city), an east-west road its x.
    if (xs != _grid.roadsX.end() && c.y == std::clamp(p.y, _grid.extentMin, _grid.extentMax)) {
        const size_t ix = static_cast<size_t>(xs - _grid.roadsX.begin());
        const size_t iz = stretchBelow(_grid.roadsZ, c.y);
        a.nodeA = nodeId(ix, iz);
        a.nodeB = nodeId(ix, iz + 1);
    } else {
        auto zs = std::find(_grid.roadsZ.begin(), _grid.roadsZ.end(), c.y);
        const size_t iz = zs != _grid.roadsZ.end() ? static_cast<size_t>(zs - _grid.roadsZ.begin()) : 0;
        const size_t ix = stretchBelow(_grid.roadsX, c.x);
        a.nodeA = nodeId(ix, iz);
        a.nodeB = nodeId(ix + 1, iz);
    }
    return a;
}

std::vector<engine::Vec2> RoadGraph::Route(engine::Vec2 from, engine::Vec2 to, engine::Vec2 heading, float turnPenalty) const {
    const Attach s = attach(from), t = attach(to);
    std::vector<engine::Vec2> route{from};
    auto push = [&](engine::Vec2 p) {
        if (dist(route.back(), p) > 0.5f) route.push_back(p);
    };
    push(s.point);
    const bool sameStretch = (s.nodeA == t.nodeA && s.nodeB == t.nodeB);
    if (!sameStretch) {
        const size_t nx = _grid.roadsX.size(), nz = _grid.roadsZ.size(), n = nx * nz;
        std::vector<float> best(n, std::numeric_limits<float>::max());
        std::vector<int> prev(n, -1);
        std::vector<bool> done(n, false);
        auto seed = [&](int node) {
            const engine::Vec2 n = nodePos(node);
            const bool behind = (n.x - s.point.x) * heading.x + (n.y - s.point.y) * heading.y < 0;
            const float d = dist(s.point, n) + (behind ? turnPenalty : 0);
            best[static_cast<size_t>(node)] = std::min(best[static_cast<size_t>(node)], d);
        };
        seed(s.nodeA);
        seed(s.nodeB);
        for (size_t round = 0; round < n; ++round) {
            int u = -1;
            for (size_t i = 0; i < n; ++i)
                if (!done[i] && (u < 0 || best[i] < best[static_cast<size_t>(u)])) u = static_cast<int>(i);
            if (u < 0 || best[static_cast<size_t>(u)] == std::numeric_limits<float>::max()) break;
            done[static_cast<size_t>(u)] = true;
            const size_t ux = static_cast<size_t>(u) / nz, uz = static_cast<size_t>(u) % nz;
            auto relax = [&](size_t vx, size_t vz) {
                const int v = nodeId(vx, vz);
                // Back along the start's own stretch passes the start again: a turn at the crossing, no
                // better than turning where the vehicle is (which the seeds price), so it is no way.
                if ((u == s.nodeA && v == s.nodeB) || (u == s.nodeB && v == s.nodeA)) return;
                const float d = best[static_cast<size_t>(u)] + dist(nodePos(u), nodePos(v));
                if (d < best[static_cast<size_t>(v)]) best[static_cast<size_t>(v)] = d, prev[static_cast<size_t>(v)] = u;
            };
            if (ux > 0) relax(ux - 1, uz);
            if (ux + 1 < nx) relax(ux + 1, uz);
            if (uz > 0) relax(ux, uz - 1);
            if (uz + 1 < nz) relax(ux, uz + 1);
        }
        const float viaA = best[static_cast<size_t>(t.nodeA)] + dist(nodePos(t.nodeA), t.point);
        const float viaB = best[static_cast<size_t>(t.nodeB)] + dist(nodePos(t.nodeB), t.point);
        std::vector<int> chain;
        for (int v = viaA <= viaB ? t.nodeA : t.nodeB; v >= 0; v = prev[static_cast<size_t>(v)]) chain.push_back(v);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) push(nodePos(*it));
    }
    push(t.point);
    push(to);
    return route;
}

float RoadGraph::Length(const std::vector<engine::Vec2>& route) {
    float total = 0;
    for (size_t i = 1; i < route.size(); ++i) total += dist(route[i - 1], route[i]);
    return total;
}
