// CameraTest.cpp -- screen and world conversions both ways, culling masks and the main camera.
#include "engine/assets/Prefab.h"
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/GameLayers.h"
#include "tests/TestWorld.h"

using namespace engine;
using nlohmann::json;

namespace {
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
        EXPECT_NEAR(s.z, 50, 1e-3f) << ortho;
        // A point to the right and above lands right and above the centre; back to the world unchanged.
        Vec3 p = ahead + n->right() * 3 + n->up() * 2;
        Vec3 sp = cam->WorldToScreenPoint(p);
        EXPECT_GT(sp.x, 640);
        EXPECT_GT(sp.y, 360);
        Vec3 back = cam->ScreenToWorldPoint(sp);
        EXPECT_NEAR(Vec3::Distance(back, p), 0, 1e-2f) << ortho;
        Ray r = cam->ScreenPointToRay({sp.x, sp.y});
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
