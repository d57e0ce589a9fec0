// CameraFollowDriveTest.cpp -- the chase camera: placing behind the vehicle, turning with its travel, the
// fall-back places when a building hides the vehicle, keeping out of walls, settling behind a stopped vehicle and
// the crash shake.
#include "engine/audio/AudioListener.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleController.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraFollowDrive.h"
#include "game/config/CameraViewConfigContent.h"
#include "game/core/GameLayers.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
class CameraFollowDriveTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        vehicle = Node::Create("Ambulance");
        vehicle->SetLayer(GameLayers::DriveVehicle);
        vehicle->AddComponent<BoxCollider>()->SetSize({2, 2, 5});
        body = vehicle->AddComponent<Rigidbody>();
        body->SetMass(1500);
        body->SetUseGravity(false);
        controller = vehicle->AddComponent<VehicleController>();
        Node* rig = Node::Create("CameraDriveFollow");
        Node::Create("Camera", rig)->AddComponent<Camera>();
        chase = CameraFollowDrive::BuildBind(*rig);
        config.DefaultDistance = 8;
        config.DefaultHeight = 4;
        config.DefaultViewPointRotaOffset = -0.2f;
        config.FollowRotaLerpSpeed = 1;
        config.ViewVerticalRotaLerpSpeed = 2;
        config.FollowMoveLerpSpeed = 1;
        config.MaxHeight = 15;
        config.MinDistance = 1;
        config.ExtremeHeight = 4;
        config.ExtremeDistance = 1;
        config.ExtremeViewPointRotaOffset = -0.7f;
    }
    // A building wall across the view from behind the vehicle, up to the given height.
    void Wall(const Vec3& centre, const Vec3& size) {
        Node* w = Node::Create("Building");
        w->SetLayer(GameLayers::Building);
        w->SetPosition(centre);
        w->AddComponent<BoxCollider>()->SetSize(size);
    }
    Vec3 RigAfter(float seconds) {
        RunSeconds(seconds);
        return chase->node()->position();
    }

    Node* vehicle = nullptr;
    Rigidbody* body = nullptr;
    VehicleController* controller = nullptr;
    CameraFollowDrive* chase = nullptr;
    CameraViewConfigContent config;
};
}  // namespace

TEST_F(CameraFollowDriveTest, StartsStraightBehindLookingAtTheVehicle) {
    chase->ResetCameraPosToLookVehicle();  // nothing bound yet: stays put
    EXPECT_EQ(chase->node()->position(), Vec3());
    vehicle->SetPosition({10, 0, 20});
    vehicle->SetEulerAngles({0, 90, 0});
    chase->ChangeTarget(controller, config);
    EXPECT_NEAR(Vec3::Distance(chase->node()->position(), {2, 4, 20}), 0, 1e-4f);
    Vec3 look = (vehicle->position() - chase->Camera()->node()->position()).Normalized();
    EXPECT_NEAR(Vec3::Dot(chase->Camera()->node()->forward(), look), 1, 1e-5f);
    EXPECT_FALSE(chase->Camera()->enabled());
    // Rendering brings the player's ears to the chase camera, and takes them away again.
    chase->OpenRender();
    EXPECT_TRUE(chase->Camera()->enabled());
    Node* cam = chase->Camera()->node();
    EXPECT_NE(cam->GetComponentInChildren<AudioListener>(), nullptr);
    chase->CloseRender();
    EXPECT_FALSE(chase->Camera()->enabled());
    EXPECT_EQ(cam->GetComponentInChildren<AudioListener>(), nullptr);
}

TEST_F(CameraFollowDriveTest, TurnsWithTheTravelOnlyWhenMoving) {
    chase->ChangeTarget(controller, config);
    // Sliding sideways slowly (below 0.2 m/s along the nose): the heading stays.
    body->SetVelocity({0.15f, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(Vec3::Distance(chase->node()->forward(), {0, 0, 1}), 0, 1e-4f);
    // Thrown back off a wall, without reverse throttle: the rig stays behind the nose.
    body->SetVelocity({0, 0, -2});
    RunSeconds(1);
    EXPECT_GT(chase->node()->forward().z, 0.99f);
    // Reversing: the rig turns round to look along the backward motion.
    controller->SetThrottle(-1);
    body->SetVelocity({0, 0, -5});
    RunSeconds(6);
    EXPECT_LT(chase->node()->forward().z, -0.9f);
    Vec3 toRig = chase->node()->position() - vehicle->position();
    EXPECT_GT(toRig.z, 0);  // the camera ends up in front of the nose
}

TEST_F(CameraFollowDriveTest, RisesThenClosesInThenTakesTheLastResortWhenBuildingsHideTheVehicle) {
    chase->ChangeTarget(controller, config);
    const Vec3 start = chase->node()->position();
    EXPECT_NEAR(RigAfter(0.5f).y, 4, 1e-3f);  // clear view: stays at the normal place

    // A low wall behind: the view from 4 m is blocked, from 15 m it is not.
    Wall({0, 2, -4}, {20, 6, 0.5f});
    float y = RigAfter(3).y;
    EXPECT_GT(y, 10);
    EXPECT_NEAR(chase->node()->position().z, start.z, 0.5f);

    // A tall wall behind as well: only the close high place (1 m behind, 15 up) sees the vehicle.
    Wall({0, 20, -6}, {20, 40, 0.5f});
    Vec3 p = RigAfter(6);
    EXPECT_GT(p.y, 12);
    EXPECT_GT(p.z, -3);

    // A roof over the vehicle hides even that: the last resort, 1 m behind and 4 up, is taken untested.
    Wall({0, 8, 0}, {20, 0.5f, 20});
    p = RigAfter(8);
    EXPECT_NEAR(p.y, 4, 0.2f);
    EXPECT_NEAR(p.z, -1, 0.2f);
}

TEST_F(CameraFollowDriveTest, NeverEntersAWallBehindTheVehicleNorComesCloserThanItsClearance) {
    // A thick, tall wall 3 m behind the tail: every place the rig would take lies inside it or beyond it.
    Wall({0, 20, -7}, {30, 40, 6});
    chase->ChangeTarget(controller, config);
    body->SetVelocity({0, 0, 3});
    for (int i = 0; i < 240; ++i) {
        Step();
        const Vec3 cam = chase->Camera()->node()->position();
        // the wall's face towards the vehicle is at z = -4
        ASSERT_GT(cam.z, -4 + CameraFollowDrive::CLEARANCE * 0.9f) << "frame " << i;
    }
}

TEST_F(CameraFollowDriveTest, ComesBackBehindTheNoseOnceTheVehicleStops) {
    chase->ChangeTarget(controller, config);
    // Spun round by a crash and at rest, facing +x: the rig comes round behind it within a few seconds.
    vehicle->SetEulerAngles({0, 90, 0});
    body->SetVelocity({});
    RunSeconds(4);
    EXPECT_GT(Vec3::Dot(chase->node()->forward(), vehicle->forward()), 0.97f);
    EXPECT_LT(chase->node()->position().x, vehicle->position().x - 5);
}

TEST_F(CameraFollowDriveTest, ShakesWithinItsAmplitudeAndCalmsDown) {
    chase->ChangeTarget(controller, config);
    RunSeconds(0.5f);
    chase->Shake(0.3f);
    chase->Shake(0.8f);  // the stronger one wins
    chase->Shake(0.1f);
    EXPECT_FLOAT_EQ(chase->ShakeStrength(), 0.8f);
    float most = 0;
    for (int i = 0; i < 12; ++i) {
        Step();
        most = std::max(most, chase->Camera()->node()->localPosition().Length());
    }
    EXPECT_GT(most, 0.05f);
    EXPECT_LE(most, CameraFollowDrive::SHAKE_AMPLITUDE * 0.8f * 1.42f);
    RunSeconds(1);
    EXPECT_EQ(chase->ShakeStrength(), 0.0f);
    EXPECT_EQ(chase->Camera()->node()->localPosition(), Vec3());
}
