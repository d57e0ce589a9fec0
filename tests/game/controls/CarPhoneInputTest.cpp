// CarPhoneInputTest.cpp -- pedal ramps, the gear rules and the idle creep of the touch input.
#include <gtest/gtest.h>

#include "game/controls/CarPhoneInput.h"

using G = TransmissionGearSelector;

namespace {
// Calls the touch input's Step by hand with a fixed 0.02 s, so pedal ramps, gear rules and idle
// creep can be checked without a running world. Each case names the gear, pedals and signed speed,
// negative meaning backwards, and the outputs expected after one step.
struct GearCase {
    const char* name;
    G gear;
    bool throttle, brake;
    float speed;
    float wantThrottle, wantHandBrake;
};
}  // namespace

TEST(CarPhoneInputTest, GearRulesOverThePedals) {
    const GearCase cases[] = {
        {"P holding gas: no drive, hand brake on", G::P, true, false, 0, 0, 1},
        {"D standing, no pedals: creep", G::D, false, false, 0, 0.2f, 0},
        {"D at creep speed, no pedals: none", G::D, false, false, 2.8f, 0, 0},
        {"D braking: no creep", G::D, false, true, 0, 0, 0},
        {"D gas: ramped throttle", G::D, true, false, 10, 0.04f, 0},
        {"R gas: reversed throttle", G::R, true, false, -10, -0.04f, 0},
        {"R standing, no pedals: creep back", G::R, false, false, 0, -0.2f, 0},
        {"R fast backwards, no pedals: none", G::R, false, false, -2.8f, 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh input for each case, so both ramps start from 0.
        CarPhoneInput in;
        in.SteerAxis = 0.3f;
        if (c.throttle) in.OpenThrottle();
        if (c.brake) in.OpenBake();
        // A pedal gains 2 per second, so one step gives 0.02 * 2 = 0.04. The creep of 0.2 is not
        // ramped and is gone at speed 2.8.
        VehicleInputs out = in.Step(0.02f, c.gear, c.speed);
        EXPECT_NEAR(out.throttle, c.wantThrottle, 1e-5f) << c.name;
        EXPECT_FLOAT_EQ(out.handBrake, c.wantHandBrake) << c.name;
        EXPECT_FLOAT_EQ(out.steer, 0.3f) << c.name;
        EXPECT_FLOAT_EQ(out.brake, c.brake ? 0.04f : 0.0f) << c.name;
    }
}

TEST(CarPhoneInputTest, PedalsRampInHalfASecondAndDropAtOnce) {
    CarPhoneInput in;
    in.OpenThrottle();
    in.OpenBake();
    // 12 steps of 0.04 make 0.48; the 20 further steps would reach 1.28 and are capped at 1.
    for (int i = 0; i < 12; ++i) in.Step(0.02f, G::P, 0);
    EXPECT_NEAR(in.ThrottleAxis, 0.48f, 1e-5f);
    EXPECT_NEAR(in.BakeAxis, 0.48f, 1e-5f);
    for (int i = 0; i < 20; ++i) in.Step(0.02f, G::P, 0);
    EXPECT_FLOAT_EQ(in.ThrottleAxis, 1);
    EXPECT_FLOAT_EQ(in.BakeAxis, 1);
    // Held in P, the throttle is ready: D gives full drive at once.
    EXPECT_FLOAT_EQ(in.Step(0.02f, G::D, 0).throttle, 1);
    in.CloseThrottle();
    // Checked with no Step in between: letting go clears the axis itself.
    EXPECT_FLOAT_EQ(in.ThrottleAxis, 0);
    in.CloseBake();
    EXPECT_FLOAT_EQ(in.BakeAxis, 0);
}
