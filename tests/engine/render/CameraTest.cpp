// CameraTest.cpp -- screen and world conversions both ways, culling masks and the main camera.
#include "engine/assets/Prefab.h"
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/GameLayers.h"
#include "tests/TestWorld.h"

using namespace engine;
using nlohmann::json;

namespace {
// Cameras are checked by projecting world points to the screen and back, by reading their settings
// from JSON, and by looking up the main camera. The fixture fixes the screen at 1280 x 720, so the
// expected pixel values, such as the centre at (640, 360), follow from it.
class CameraTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Screen::SetSize(1280, 720);
    }
};
}  // namespace

TEST_F(CameraTest, ScreenPointsAndRaysRoundTrip) {
    for (bool ortho : {false, true}) {
        Node* n = Node::Create("Cam");
        n->SetPosition({10, 5, -20});
        n->SetEulerAngles({20, 30, 0});
        auto* cam = n->AddComponent<Camera>();
        cam->orthographic = ortho;
        // The centre of the screen looks straight ahead.
        Vec3 ahead = n->position() + n->forward() * 50;
        Vec3 s = cam->WorldToScreenPoint(ahead);
        EXPECT_NEAR(s.x, 640, 1e-2f) << ortho;
        EXPECT_NEAR(s.y, 360, 1e-2f) << ortho;
        // The third component is the distance in front of the camera in world units, in both
        // projections; ScreenToWorldPoint needs it to find the way back.
        EXPECT_NEAR(s.z, 50, 1e-3f) << ortho;
        // A point to the right and above lands right and above the centre; back to the world unchanged.
        Vec3 p = ahead + n->right() * 3 + n->up() * 2;
        Vec3 sp = cam->WorldToScreenPoint(p);
        EXPECT_GT(sp.x, 640);
        EXPECT_GT(sp.y, 360);
        Vec3 back = cam->ScreenToWorldPoint(sp);
        EXPECT_NEAR(Vec3::Distance(back, p), 0, 1e-2f) << ortho;
        Ray r = cam->ScreenPointToRay({sp.x, sp.y});
        // The nearest point of the ray to p, found by projecting p onto the direction. This works
        // for both projections, although their rays may start at different places.
        Vec3 closest = r.GetPoint(Vec3::Dot(p - r.origin, r.direction));
        EXPECT_NEAR(Vec3::Distance(closest, p), 0, 1e-2f) << ortho;
        Destroy(n);
        Step();
    }
}

TEST_F(CameraTest, FieldsMasksTargetsAndMain) {
    Node* n = Node::Create("Map");
    auto* cam = n->AddComponent<Camera>();
    cam->Deserialize(FieldReader(json::parse(R"({"orthographic":true,"orthographicSize":100,
        "cullingMask":["MiniMap","Ground"],"clearFlags":"SolidColor","depth":-1,
        "targetTexture":{"width":256,"height":128}})"), n));
    EXPECT_EQ(cam->cullingMask, Layers::Mask(GameLayers::MiniMap) | Layers::Mask(GameLayers::Ground));
    ASSERT_TRUE(cam->targetTexture);
    EXPECT_EQ(cam->pixelRect().width, 256);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    EXPECT_EQ(cam->clearFlags, Camera::ClearFlags::SolidColor);
    for (const char* bad : {R"({"cullingMask":["NoLayer"]})", R"({"clearFlags":"Rainbow"})",
                            R"({"targetTexture":{"width":0}})", R"({"rect":[0,0,1]})"})
        EXPECT_THROW(cam->Deserialize(FieldReader(json::parse(bad), n)), Error) << bad;

    EXPECT_EQ(Camera::main(), nullptr);  // untagged cameras are not the main one
    Node* m = Node::Create("Main");
    m->SetTag("MainCamera");
    auto* mainCam = m->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), mainCam);
    mainCam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

// A render-texture camera with an interval draws every Nth frame counted from its last picture, and at once into
// a target it has not drawn into yet (a new one, or after another); the same target set again changes nothing.
TEST_F(CameraTest, RenderIntervalCountsFromTheLastPictureAndRestartsOnANewTarget) {
    struct Case {
        int interval;
        int targetSetAt;  // frame whose start sets the camera's target (0: never)
        bool sameTarget;  // the texture it has, else a fresh one
        std::vector<int> drawn;
    } cases[] = {
        {1, 0, false, {10, 11, 12, 13, 14, 15, 16}},
        {2, 0, false, {10, 12, 14, 16}},
        {3, 0, false, {10, 13, 16}},
        {2, 11, false, {10, 11, 13, 15}},
        {3, 14, false, {10, 13, 14}},
        {2, 11, true, {10, 12, 14, 16}},
    };
    for (const Case& c : cases) {
        Node* n = Node::Create("Map");
        auto* cam = n->AddComponent<Camera>();
        cam->renderInterval = c.interval;
        cam->SetTargetTexture(64, 64);
        std::vector<int> drawn;
        for (int frame = 10; frame <= 16; ++frame) {
            if (frame == c.targetSetAt) {
                const std::shared_ptr<RenderTexture> current = cam->targetTexture;
                if (c.sameTarget) cam->targetTexture = current;
                else cam->SetTargetTexture(64, 64);
            }
            if (!cam->DueToRender(frame)) continue;
            drawn.push_back(frame);
            cam->RenderedIn(frame);
        }
        EXPECT_EQ(drawn, c.drawn) << "interval " << c.interval << ", target set at " << c.targetSetAt;
        Destroy(n);
        Step();
    }
}

TEST_F(CameraTest, RenderIntervalFromTheAssetIsAtLeastOneFrame) {
    Node* n = Node::Create("Map");
    auto* cam = n->AddComponent<Camera>();
    EXPECT_EQ(cam->renderInterval, 1);
    cam->Deserialize(FieldReader(json::parse(R"({"renderInterval":3})"), n));
    EXPECT_EQ(cam->renderInterval, 3);
    for (const char* bad : {R"({"renderInterval":0})", R"({"renderInterval":-2})"})
        EXPECT_THROW(cam->Deserialize(FieldReader(json::parse(bad), n)), Error) << bad;
}

TEST_F(CameraTest, DrawRangeDistanceFollowsTheSizeOnScreen) {
    // A thing 100 m away, in pictures of a given height: the distance at which the 60 degree, 720 pixel
    // view shows it as large.
    auto* cam = Node::Create("Cam")->AddComponent<Camera>();
    struct Case {
        const char* what;
        bool ortho;
        float fov, orthoSize, pixelsHigh, expected;
    } cases[] = {
        {"the reference view", false, 60, 5, 720, 100},
        {"twice as tall a picture", false, 60, 5, 1440, 50},
        {"a small, narrower minimap", false, 50, 5, 240, 100 * 3 * std::tan(25 * kDeg2Rad) / std::tan(30 * kDeg2Rad)},
        // 140 m over 240 pixels: a metre is 1.71 pixels, as at 363.7 m in the reference view
        {"an orthographic map", true, 60, 70, 240, 720 / (2 * std::tan(30 * kDeg2Rad)) * 140 / 240},
    };
    for (const Case& c : cases) {
        cam->orthographic = c.ortho;
        cam->fieldOfView = c.fov;
        cam->orthographicSize = c.orthoSize;
        EXPECT_NEAR(cam->DrawRangeDistance(100, c.pixelsHigh), c.expected, 1e-3f * c.expected) << c.what;
    }
}
