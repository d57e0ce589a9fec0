// ControlModesTest.cpp -- the four steering modes: build-up, return to centre, finger tracking, tilt.
#include <cmath>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "game/controls/CarPhoneInput.h"
#include "game/controls/ControlModeButton.h"
#include "game/controls/ControlModeEmulation.h"
#include "game/controls/ControlModeGravity.h"
#include "game/controls/ControlModeLine.h"
#include "game/controls/SteerScrollBar.h"
#include "game/ui/PointerHandleEvent.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// A driving-screen root with the three steering widgets and the vehicle input.
class ControlModesTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        root = Node::Create("ControlDialog");
        for (const char* n : {"Steering1", "Steering2", "Steering3"}) Node::Create(n, root);
        Node::Create("ImgSteering", root->Find("Steering1"));
        Node::Create("SteerScrollBar", root->Find("Steering2"));
        for (const char* n : {"BtnLeft", "BtnRight"}) Node::Create(n, root->Find("Steering3"))->AddComponent<PointerHandleEvent>();
        input = Node::Create("(Singlton)VehicleManager")->AddComponent<CarPhoneInput>();
    }
    // Fixed steps run at 0.02 s; frames at 1/60 s, so 3 frames hold 2.5 steps on average.
    void Seconds(float s) { RunSeconds(s); }
    Node* root = nullptr;
    CarPhoneInput* input = nullptr;
};
}  // namespace

TEST_F(ControlModesTest, ButtonsStepInBuildUpToFullLockAndEaseBackWithoutOvershoot) {
    auto* mode = ControlModeButton::BuidBind(*root);
    EXPECT_EQ(ControlModeButton::BuidBind(*root), mode);
    mode->EnableMode(input);
    EXPECT_TRUE(root->Find("Steering3")->activeSelf());
    // The shortest press still steers a little.
    mode->OnRightDown({});
    Step(2);
    EXPECT_GE(input->SteerAxis, ControlModeButton::TAP_AXIS);
    EXPECT_LT(input->SteerAxis, 0.15f);
    Seconds(0.5f);
    EXPECT_NEAR(input->SteerAxis, 0.5f + ControlModeButton::TAP_AXIS, 0.05f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(input->SteerAxis, 1);
    // Left while right is held starts from the centre towards the left.
    mode->OnLeftDown({});
    Seconds(0.25f);
    EXPECT_NEAR(input->SteerAxis, -0.25f - ControlModeButton::TAP_AXIS, 0.05f);
    // Let go: back towards the centre step by step, never past it, centred within a tenth of a second.
    mode->OnLeftUp({});
    float prev = input->SteerAxis;
    for (int i = 0; i < 6; ++i) {
        Step();
        EXPECT_GE(input->SteerAxis, prev);
        EXPECT_LE(input->SteerAxis, 0);
        prev = input->SteerAxis;
    }
    EXPECT_FLOAT_EQ(input->SteerAxis, 0);
    // Disabled, the mode stops writing and the last value stays.
    mode->OnRightDown({});
    Seconds(0.2f);
    float last = input->SteerAxis;
    mode->DisEnableMode();
    EXPECT_FALSE(root->Find("Steering3")->activeSelf());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(input->SteerAxis, last);
}

TEST_F(ControlModesTest, ButtonsListenToTheirWidgetsOnlyWhileEnabledAndOnlyOnce) {
    auto* mode = ControlModeButton::BuidBind(*root);
    auto* right = root->Find("Steering3/BtnRight")->GetComponent<PointerHandleEvent>();
    mode->EnableMode(input);
    mode->EnableMode(input);
    EXPECT_EQ(right->OnDown.size(), 1u);
    right->OnPointerDown({});
    Seconds(0.5f);
    EXPECT_NEAR(input->SteerAxis, 0.5f + ControlModeButton::TAP_AXIS, 0.05f);
    right->OnPointerUp({});
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(input->SteerAxis, 0);
    mode->DisEnableMode();
    EXPECT_EQ(right->OnDown.size(), 0u);
}

TEST_F(ControlModesTest, SliderReturnsToCentreWithinItsAimTime) {
    auto* mode = ControlModeLine::BuidBind(*root);
    auto* bar = root->Find("Steering2/SteerScrollBar")->GetComponent<SteerScrollBar>();
    mode->EnableMode(input);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    mode->OnSteerDown({});
    bar->SetValue(1);  // the finger drags it to the right end
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(input->SteerAxis, 1);
    mode->OnSteerUp({});  // aim time 1 + 3 * 1 = 4 s; the pull starts gently and grows
    Seconds(0.1f);
    EXPECT_GT(bar->value(), 0.9f);
    EXPECT_LT(bar->value(), 1.0f);
    Seconds(4.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(input->SteerAxis, 0);
}

TEST_F(ControlModesTest, WheelFollowsItsFingerClampsAndSpringsBackInSevenSeconds) {
    auto* mode = ControlModeEmulation::BuildBind(*root);
    mode->EnableMode(input);
    mode->SteerCenterPos = {100, 100};
    // Another finger is down elsewhere; the wheel tracks only the one that pressed it.
    Input::FeedTouchDown(3, {400, 400});
    Input::FeedTouchDown(1, {100, 200});
    Step();
    PointerEventData press;
    press.position = {100, 200};
    mode->OnSteerDown(press);
    EXPECT_EQ(mode->TouchFingerId, 1);
    // Two full clockwise circles around the centre in 30-degree moves.
    for (int i = 1; i <= 24; ++i) {
        float a = i * 30 * kDeg2Rad;
        Input::FeedTouchMove(1, {100 + 100 * std::sin(a), 100 + 100 * std::cos(a)});
        Input::FeedTouchMove(3, {400.0f - i, 400});
        Step();
    }
    EXPECT_FLOAT_EQ(mode->SteerAngle, 470);
    Step();
    EXPECT_FLOAT_EQ(input->SteerAxis, 1);
    EXPECT_NEAR(root->Find("Steering1/ImgSteering")->localEulerAngles().z, 360 - 110, 0.01f);
    mode->OnSteerUp({});
    Seconds(0.1f);
    EXPECT_GT(mode->SteerAngle, 400);
    EXPECT_LT(mode->SteerAngle, 470);
    Seconds(7.0f);
    EXPECT_FLOAT_EQ(mode->SteerAngle, 0);
}

TEST_F(ControlModesTest, TiltPassesTheSensorOnUnclamped) {
    auto* mode = ControlModeGravity::BuildBind(*root);
    EXPECT_FALSE(mode->IsVisble());
    Input::FeedAcceleration({1.4f, 0, -0.2f});
    Step(3);
    EXPECT_FLOAT_EQ(input->SteerAxis, 0);
    mode->EnableMode(input);
    Step(3);
    EXPECT_FLOAT_EQ(input->SteerAxis, 1.4f);
    Input::FeedAcceleration({-0.3f, 0, -1});
    Step(3);
    EXPECT_FLOAT_EQ(input->SteerAxis, -0.3f);
}
