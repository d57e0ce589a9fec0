// SkyTest.cpp -- the part of a view drawn as sky: exactly where the view ray rises, for level, tilted and rolled views.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Compares the polygon from SkyAboveHorizon with a direct test of the same view. For each camera
// pose the inverse view-projection matrix goes both to that function and to a grid of view points,
// whose rays are unprojected one by one. A point must lie in the polygon exactly when its ray
// climbs.
class SkyTest : public TestWorld {};

// The first nonzero cross product fixes the winding, and a later one of opposite sign puts p
// outside. A point in line with an edge gives zero and is not rejected by it. With n = 0 the
// result is true.
bool Inside(const Vec2* poly, int n, Vec2 p) {  // convex, either winding
    int sign = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % n];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross == 0) continue;
        if (sign == 0) sign = cross > 0 ? 1 : -1;
        else if ((cross > 0 ? 1 : -1) != sign) return false;
    }
    return true;
}
}  // namespace

TEST_F(SkyTest, TheCutViewHoldsThePointsWhoseRayRisesAndNoOthers) {
    struct Case {
        const char* what;
        Vec3 euler;  // pitch (down positive), yaw, roll
        bool orthographic;
        int corners;  // of the cut view
    } cases[] = {
        {"level: the upper half", {0, 30, 0}, false, 4},
        {"tilted up: more than half", {-12, 0, 0}, false, 4},
        {"tilted down, horizon still in view", {20, 200, 0}, false, 4},
        {"looking down past half the lens", {40, 0, 0}, false, 0},
        {"tilted up and rolled: a lower corner cut off", {-10, 0, 35}, false, 5},
        {"tilted down and rolled: an upper corner left", {10, 0, 35}, false, 3},
        {"straight up: all of it", {-90, 0, 0}, false, 4},
        {"orthographic, tilted up: all of it", {-5, 0, 0}, true, 4},
    };
    for (const Case& c : cases) {
        Node* n = Node::Create("Cam");
        n->SetPosition({3, 40, -7});
        n->SetEulerAngles(c.euler);
        auto* cam = n->AddComponent<Camera>();
        cam->orthographic = c.orthographic;
        const Mat4 inv = cam->viewProjectionMatrix().Inverse();
        // Cutting a four-cornered view along one straight line adds at most one corner, hence
        // five.
        Vec2 poly[5];
        const int count = SkyAboveHorizon(inv, poly);
        EXPECT_EQ(count, c.corners) << c.what;
        int mismatches = 0, rising = 0;
        for (int i = 0; i <= 40; ++i)
            for (int j = 0; j <= 40; ++j) {
                // Steps of 0.05 across the view: i = 0 gives -1, 20 gives 0, 40 gives 1.
                const Vec2 p{-1 + i / 20.0f, -1 + j / 20.0f};
                const Vec4 a = inv * Vec4{p.x, p.y, -1, 1}, b = inv * Vec4{p.x, p.y, 1, 1};
                // Heights compare only after the divide by w. Taking both ends of the ray also
                // serves the orthographic case, where rays share no eye point.
                const float rise = b.y / b.w - a.y / a.w;
                // Points right at the horizon may fall either way.
                if (std::abs(rise) < 1e-3f * (std::abs(b.y / b.w) + 1)) continue;
                rising += rise > 0;
                // The count check comes first because Inside accepts every point for an empty
                // polygon.
                mismatches += (rise > 0) != (count >= 3 && Inside(poly, count, p));
            }
        EXPECT_EQ(mismatches, 0) << c.what << " (" << rising << " rising points)";
        Destroy(n);
    }
}
