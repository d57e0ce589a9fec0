// ShowCamerasTest.cpp -- the start-screen camera's drift and the showroom camera's orbit, tilt limits and coasting.
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraChooseVehicle.h"
#include "game/camera/CameraExhibitionVehicle.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
class ShowCamerasTest : public TestWorld {};
}  // namespace

TEST_F(ShowCamerasTest, StartScreenCameraDriftsWithinItsSquare) {
    Node* n = Node::Create("Camera_ChooseVehicle");
    n->AddComponent<Camera>();
    auto* cam = CameraChooseVehicle::BuildBind(*n);
    EXPECT_FALSE(cam->Camera()->enabled());
    n->SetPosition({10, 3, -5});
    cam->OpenRender();
    EXPECT_TRUE(cam->Camera()->enabled());
    float travelled = 0;
    Vec3 last = n->position();
    for (int i = 0; i < 60 * 30; ++i) {
        Step();
        Vec3 p = n->position();
        travelled += Vec3::Distance(p, last);
        last = p;
        // The smoothing carries its velocity into the next goal, so the camera may swing a hair past an
        // edge goal (under a millimetre seen); a centimetre is the visible bound.
        ASSERT_LE(std::fabs(p.x - 10), 1.01f);
        ASSERT_LE(std::fabs(p.z + 5), 1.01f);
        ASSERT_FLOAT_EQ(p.y, 3);
    }
    EXPECT_GT(travelled, 0.5f);
    // Closing only stops the rendering; the drift goes on for the next show.
    cam->CloseRender();
    EXPECT_FALSE(cam->Camera()->enabled());
    EXPECT_TRUE(cam->IsOpenAutoMove());
}

TEST_F(ShowCamerasTest, ShowroomCameraOrbitsTiltsWithinLimitsAndCoastsToAStop) {
    Node* vehicle = Node::Create("Vehicle");
    vehicle->SetPosition({5, 0, 5});
    Node* rig = Node::Create("CameraExhibitionVehicle");
    Node::Create("Camera", rig)->AddComponent<Camera>();
    auto* cam = CameraExhibitionVehicle::BuildBind(*rig);
    cam->SetTarget(vehicle, true);
    EXPECT_EQ(rig->position(), Vec3(5, 8, 5));
    Node* camNode = cam->Camera()->node();
    EXPECT_NEAR(Vec3::Distance(camNode->position(), Vec3(5, 0, 5) + cam->InitDir * 8), 0, 1e-4f);
    ASSERT_TRUE(cam->RenderTexture());
    EXPECT_EQ(cam->Camera()->targetTexture, cam->RenderTexture());

    // A full screen height of upward drag asks for 90 degrees, but the view stays within 20 ... 80.
    cam->RotaVerticalAngle(-1);
    EXPECT_NEAR(cam->CameraProjectAngle(), 80, 0.05f);
    cam->RotaVerticalAngle(1);
    EXPECT_NEAR(cam->CameraProjectAngle(), 20, 0.05f);

    // A full screen width orbits all the way round; a quarter turns the rig by 90 degrees.
    Vec3 before = rig->forward();
    cam->RotaHorzontialAngle(1);
    EXPECT_NEAR(Vec3::Distance(rig->forward(), before), 0, 1e-4f);
    cam->RotaHorzontialAngle(0.25f);
    EXPECT_NEAR(Vec3::Dot(rig->forward(), before), 0, 1e-4f);

    // A flick keeps turning for up to three seconds, slowing down to a stop.
    cam->CloseAutoFreeMove();
    cam->SetHorzontialSlowActAngle(0.005f);  // 1 % of a screen per frame: 3.6 degrees
    cam->OpenSlowActing();
    auto turnOver = [&](float seconds) {
        float sum = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            float y0 = rig->eulerAngles().y;
            Step();
            sum += Mathf::DeltaAngle(y0, rig->eulerAngles().y);
        }
        return sum;
    };
    float first = turnOver(0.5f);
    EXPECT_LT(first, 30 * 3.6f);  // already slower than the flick itself
    float second = turnOver(0.5f);
    EXPECT_GT(first, second);
    EXPECT_GT(second, 0);
    turnOver(2.1f);
    EXPECT_FALSE(cam->IsOpenShowAct);
    EXPECT_NEAR(turnOver(0.5f), 0, 1e-4f);
}

TEST_F(ShowCamerasTest, ShowroomCameraKeepsTheVehicleAtItsFramePointWithTheHorizonLevel) {
    Node* vehicle = Node::Create("Vehicle");
    vehicle->SetPosition({5, 0, 5});
    Node* rig = Node::Create("CameraExhibitionVehicle");
    Node::Create("Camera", rig)->AddComponent<Camera>();
    auto* cam = CameraExhibitionVehicle::BuildBind(*rig);
    const Vec2 points[] = {{0.5f, 0.5f}, {0.33f, 0.56f}, {0.2f, 0.8f}, {0.8f, 0.25f}};
    for (Vec2 at : points) {
        cam->FramePoint = at;
        cam->SetTarget(vehicle, true);
        // After a turn and a tilt as well, since the camera aims again each frame.
        for (int turned = 0; turned < 2; ++turned) {
            const Vec3 seen = cam->Camera()->WorldToViewportPoint(vehicle->position());
            EXPECT_NEAR(seen.x, at.x, 2e-3f) << at.x << "," << at.y << " turned " << turned;
            EXPECT_NEAR(seen.y, at.y, 2e-3f) << at.x << "," << at.y << " turned " << turned;
            EXPECT_GT(seen.z, 0);
            EXPECT_NEAR(cam->Camera()->node()->right().y, 0, 1e-4f);
            cam->RotaHorzontialAngle(0.2f);
            cam->RotaVerticalAngle(-0.1f);
            Step();
        }
    }
}
