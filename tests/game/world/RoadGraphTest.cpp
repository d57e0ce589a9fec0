// RoadGraphTest.cpp -- routes run along the road centre lines and turn only at crossings.
#include "game/world/RoadGraph.h"

#include <gtest/gtest.h>

namespace {
RoadGrid grid() {
    return RoadGrid::FromJson(R"({"extent": [-300, 300], "roadWidth": 12, "sidewalkWidth": 4,
        "roadsX": [-100, 0, 100], "roadsZ": [-100, 0, 100], "plazas": []})");
}
}  // namespace

TEST(RoadGraphTest, RoutesFollowTheRoadsThroughTheNearestCrossings) {
    const RoadGrid g = grid();
    const RoadGraph graph(g);
    struct Case {
        engine::Vec2 from, to;
        std::vector<engine::Vec2> route;
    };
    const Case cases[] = {
        // along one stretch: straight there, no crossing
        {{-4, 20}, {4, 80}, {{-4, 20}, {0, 20}, {0, 80}, {4, 80}}},
        // round one corner
        {{-4, 20}, {60, 96}, {{-4, 20}, {0, 20}, {0, 100}, {60, 100}, {60, 96}}},
        // from one road to a parallel one: over the nearer cross street
        {{-96, 10}, {4, 30}, {{-96, 10}, {-100, 10}, {-100, 0}, {0, 0}, {0, 30}, {4, 30}}},
        // off the road at both ends (a forecourt beside a road)
        {{20, -90}, {-120, -60}, {{20, -90}, {20, -100}, {0, -100}, {-100, -100}, {-100, -60}, {-120, -60}}},
    };
    for (const Case& c : cases) {
        const auto r = graph.Route(c.from, c.to);
        std::string got;
        for (auto& p : r) got += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
        ASSERT_EQ(r.size(), c.route.size()) << got << " " << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_NEAR(r[i].x, c.route[i].x, 1e-3) << i;
            EXPECT_NEAR(r[i].y, c.route[i].y, 1e-3) << i;
        }
    }
    EXPECT_NEAR(RoadGraph::Length(graph.Route({-4, 20}, {60, 96})), 4 + 80 + 60 + 4, 1e-3);
}

// Facing away from the destination just short of a crossing: the route turns where the vehicle is, or
// goes round the block when turning costs more, but never runs to the crossing ahead and straight back.
TEST(RoadGraphTest, ARouteFacingAwayNeverDoublesBackOverTheStartsOwnStretch) {
    const RoadGrid g = grid();
    const RoadGraph graph(g);
    struct Case {
        float turnPenalty;
        std::vector<engine::Vec2> route;
    };
    const Case cases[] = {
        {60, {{4, 90}, {0, 90}, {0, 0}, {0, -100}, {60, -100}, {60, -96}}},
        {1000, {{4, 90}, {0, 90}, {0, 100}, {100, 100}, {100, 0}, {100, -100}, {60, -100}, {60, -96}}},
    };
    for (const Case& c : cases) {
        const auto r = graph.Route({4, 90}, {60, -96}, {0, 1}, c.turnPenalty);
        std::string got;
        for (auto& p : r) got += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
        ASSERT_EQ(r.size(), c.route.size()) << "penalty " << c.turnPenalty << ": " << got;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_NEAR(r[i].x, c.route[i].x, 1e-3) << i << " " << got;
            EXPECT_NEAR(r[i].y, c.route[i].y, 1e-3) << i << " " << got;
        }
    }
}
