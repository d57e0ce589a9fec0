// OcclusionBufferTest.cpp -- boxes hidden behind occluders only where nothing of them can show.
#include <nlohmann/json.hpp>

#include <random>

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/OcclusionBuffer.h"
#include "engine/render/Occluder.h"
#include "engine/render/Screen.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
Bounds Box(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

class OcclusionBufferTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Screen::SetSize(1280, 720);
        Node* n = Node::Create("Eye");
        cam = n->AddComponent<Camera>();
    }
    // A view from the eye along its angles, with world-space occluder boxes.
    void View(Vec3 eye, Vec3 angles, const std::vector<Bounds>& occluders, bool ortho = false) {
        cam->node()->SetPosition(eye);
        cam->node()->SetEulerAngles(angles);
        cam->orthographic = ortho;
        cam->orthographicSize = 40;
        viewProj = cam->viewProjectionMatrix();
        buffer.Begin(viewProj);
        for (const Bounds& b : occluders) buffer.AddBox(b, Mat4{}, eye);
        buffer.Finish();
    }
    Camera* cam = nullptr;
    Mat4 viewProj;
    OcclusionBuffer buffer;
};

// Whether a segment crosses a box (slabs).
bool SegmentHits(const Vec3& a, const Vec3& b, const Bounds& box) {
    float t0 = 0, t1 = 1;
    for (int k = 0; k < 3; ++k) {
        const float o = (&a.x)[k], d = (&b.x)[k] - o, lo = (&box.min.x)[k], hi = (&box.max.x)[k];
        if (std::fabs(d) < 1e-9f) {
            if (o < lo || o > hi) return false;
            continue;
        }
        float u = (lo - o) / d, v = (hi - o) / d;
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u), t1 = std::min(t1, v);
        if (t0 > t1) return false;
    }
    return true;
}
}  // namespace

TEST_F(OcclusionBufferTest, AWallHidesOnlyWhatIsWhollyBehindIt) {
    // A wall 20 m wide and 10 m tall, 20 m ahead of an eye at 2 m looking along +z.
    const Bounds wall = Box({0, 5, 20}, {20, 10, 1});
    View({0, 2, 0}, {0, 0, 0}, {wall});
    struct Case {
        const char* what;
        Bounds box;
        bool hidden;
    } cases[] = {
        {"behind it", Box({0, 2, 40}, {4, 3, 4}), true},
        {"far behind it", Box({0, 5, 200}, {30, 10, 30}), true},
        {"behind, its top seen over the wall's", Box({0, 12, 30}, {4, 12, 4}), false},
        {"behind, past its edge", Box({12, 2, 30}, {4, 3, 4}), false},
        {"in front of it", Box({0, 2, 10}, {2, 2, 2}), false},
        {"touching its front", Box({0, 2, 18.5f}, {2, 2, 2}), false},
        {"the wall itself", wall, false},
        {"across the eye's plane", Box({0, 2, 0}, {2, 2, 2}), false},
        {"behind the eye", Box({0, 2, -30}, {2, 2, 2}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(buffer.Hides(c.box), c.hidden) << c.what;
}

TEST_F(OcclusionBufferTest, NearWallsCutAtTheEyesPlaneAndGapsShowThrough) {
    // Two walls running past the eye on both sides of a street and one across its far end, with a gap
    // between that and the left wall: parts of the walls lie behind the eye and are cut off there.
    const std::vector<Bounds> walls = {Box({-8, 10, 40}, {2, 20, 120}), Box({8, 10, 40}, {2, 20, 120}),
                                       Box({1, 10, 100}, {12, 20, 2})};
    View({0, 2, 0}, {0, 0, 0}, walls);
    EXPECT_TRUE(buffer.Hides(Box({-30, 5, 40}, {10, 8, 10}))) << "behind the left wall";
    EXPECT_TRUE(buffer.Hides(Box({2, 5, 130}, {6, 6, 6}))) << "behind the far wall";
    EXPECT_FALSE(buffer.Hides(Box({-6, 5, 130}, {1, 1, 1}))) << "seen through the gap";
    EXPECT_FALSE(buffer.Hides(Box({0, 2, 50}, {2, 2, 2}))) << "in the street";
    // From inside a box its faces hide nothing.
    View({0, 2, 0}, {0, 0, 0}, {Box({0, 2, 0}, {4, 4, 4})});
    EXPECT_TRUE(buffer.empty());
    EXPECT_FALSE(buffer.Hides(Box({0, 2, 40}, {1, 1, 1})));
}

TEST_F(OcclusionBufferTest, LookingStraightDownARoofHidesWhatIsUnderIt) {
    for (bool ortho : {false, true}) {
        View({0, 140, 0}, {90, 0, 0}, {Box({0, 20, 0}, {30, 40, 30})}, ortho);
        EXPECT_TRUE(buffer.Hides(Box({0, 0.5f, 0}, {10, 1, 10}))) << (ortho ? "orthographic" : "perspective");
        EXPECT_FALSE(buffer.Hides(Box({25, 0.5f, 0}, {4, 1, 4}))) << (ortho ? "orthographic" : "perspective");
    }
}

TEST_F(OcclusionBufferTest, NothingSaidHiddenHasAPointAnEyeCanSee) {
    // Random streets of buildings and random things among them, seen from random places: every box the
    // buffer calls hidden has each sample point on its faces (inside the view) behind some building.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(0, 1);
    int hidden = 0, tested = 0;
    for (int view = 0; view < 12; ++view) {
        std::vector<Bounds> buildings;
        for (int k = 0; k < 14; ++k)
            buildings.push_back(Box({u(rng) * 160 - 80, 0, u(rng) * 160 - 80}, {6 + u(rng) * 20, 0, 6 + u(rng) * 20}));
        for (Bounds& b : buildings) b.max.y = 4 + u(rng) * 30;
        Vec3 eye{u(rng) * 160 - 80, 1 + u(rng) * 6, u(rng) * 160 - 80};
        if (std::any_of(buildings.begin(), buildings.end(), [&](const Bounds& b) { return SegmentHits(eye, eye, b); })) continue;
        View(eye, {u(rng) * 20 - 5, u(rng) * 360, 0}, buildings);
        const Frustum frustum = Frustum::FromViewProjection(viewProj);
        for (int t = 0; t < 150; ++t) {
            const Bounds thing = Box({u(rng) * 200 - 100, u(rng) * 10, u(rng) * 200 - 100}, {0.5f + u(rng) * 8, 0.5f + u(rng) * 8, 0.5f + u(rng) * 8});
            if (!frustum.Intersects(thing) || !buffer.Hides(thing)) continue;
            ++hidden;
            for (int s = 0; s < 512; ++s) {
                Vec3 p{thing.min.x + (thing.max.x - thing.min.x) * u(rng), thing.min.y + (thing.max.y - thing.min.y) * u(rng),
                       thing.min.z + (thing.max.z - thing.min.z) * u(rng)};
                const Vec4 c = viewProj * Vec4{p.x, p.y, p.z, 1};
                if (std::fabs(c.x) > c.w || std::fabs(c.y) > c.w || c.z < -c.w || c.z > c.w) continue;  // off screen
                const bool behind = std::any_of(buildings.begin(), buildings.end(), [&](const Bounds& b) { return SegmentHits(eye, p, b); });
                ASSERT_TRUE(behind) << "view " << view << ", thing " << t << ": a point of a hidden box is in sight";
            }
        }
        tested += 150;
    }
    EXPECT_GT(hidden, 50) << "of " << tested << ": the streets hide things";
}

TEST_F(OcclusionBufferTest, OccluderBoxesFromTheAssetFile) {
    Node* n = Node::Create("Occluders");
    auto* o = n->AddComponent<Occluder>();
    o->Deserialize(FieldReader(nlohmann::json::parse(R"({"boxes":[[0,5,20,20,10,1],[40,2,0,4,4,4]]})"), n));
    ASSERT_EQ(o->boxes().size(), 2u);
    EXPECT_EQ(o->boxes()[0].min, (Vec3{-10, 0, 19.5f}));
    EXPECT_EQ(o->bounds().max, (Vec3{42, 10, 20.5f}));
    for (const char* bad : {R"({"boxes":{}})", R"({"boxes":[[0,0,0,1,1]]})", R"({"boxes":[[0,0,0,1,"a",1]]})",
                            R"({"boxes":[[0,0,0,1,0,1]]})"})
        EXPECT_THROW(o->Deserialize(FieldReader(nlohmann::json::parse(bad), n)), Error) << bad;
}
