// ExhibitionControllerTest.cpp -- dragging over the garage's touch area orbits the showroom camera by the share of
// the screen the finger travels; lifting it lets the turn coast.
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/camera/CameraExhibitionVehicle.h"
#include "game/camera/CameraManager.h"
#include "game/camera/ExhibitionVehicleCameraControllar.h"
#include "game/ui/PointerHandleEvent.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
class ExhibitionControllerTest : public TestWorld {};
}  // namespace

TEST_F(ExhibitionControllerTest, AQuarterScreenDragOrbitsAQuarterTurnAndTheReleaseCoasts) {
    Node* vehicle = Node::Create("Vehicle");
    auto* cam = CameraManager::Instance()->CameraExhibitionVehicle();
    cam->SetVisble(true);
    cam->SetTarget(vehicle, true);
    auto* area = ExhibitionVehicleCameraControllar::BuildBind(*Node::Create("TouchArea"));
    ASSERT_EQ(area->CameraExhibitionVehicle.get(), cam);
    const Vec3 before = cam->node()->forward();

    Input::FeedTouchDown(2, {400, 300});
    Step();
    PointerEventData press;
    press.position = {400, 300};
    area->PointerHandle->OnPointerDown(press);
    EXPECT_EQ(area->TouchFingerId, 2);
    EXPECT_FALSE(cam->IsOpenFreeMove);
    Input::FeedTouchMove(2, {400 + Screen::width() * 0.25f, 300});
    Step();
    EXPECT_NEAR(Vec3::Dot(cam->node()->forward(), before), 0, 1e-3f);
    Step();  // a finger that rests turns nothing
    EXPECT_NEAR(Vec3::Dot(cam->node()->forward(), before), 0, 1e-3f);

    Input::FeedTouchMove(2, {410, 300});
    Step();
    Input::FeedTouchUp(2, {410, 300});
    area->PointerHandle->OnPointerUp(press);
    EXPECT_FALSE(area->IsDown);
    EXPECT_TRUE(cam->IsOpenShowAct);
    EXPECT_TRUE(cam->IsOpenFreeMove);
}
