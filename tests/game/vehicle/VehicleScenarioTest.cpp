// VehicleScenarioTest.cpp -- every vehicle prefab driven on flat ground with its table tuning: the driving figures,
// break-down and recovery.
#include <cstdio>

#include "engine/physics/Rigidbody.h"
#include "tests/game/vehicle/VehicleFixture.h"

using engine::Vec3;

namespace {
// Drives each vehicle prefab on the fixture's flat ground and holds its behaviour to limits on
// time, distance and lean. The first test covers rest, acceleration, braking and a corner; the
// second repeats the acceleration and braking runs while broken down and compares them with the
// vehicle's own normal figures. Speeds are in metres per second, so 50 km/h is about 13.9.
constexpr float k50kmh = 50 / 3.6f;
constexpr float k30kmh = 30 / 3.6f;

class VehicleScenarioTest : public VehicleFixture, public ::testing::WithParamInterface<int> {
protected:
    // The ambulances (up to about 1650 kg) stop from 50 km/h within 25 m; the heavy vehicles, with brake forces
    // not much larger on up to 2200 kg, within 30 m.
    float MaxStop() const { return vehicleMass() <= 1650 ? 25.0f : 30.0f; }
    float vehicleMass() const { return mass_; }
    // Stays zero until the test stores the mass. MaxStop called earlier would choose the 25 m
    // limit for any vehicle.
    float mass_ = 0;
};
}  // namespace

TEST_P(VehicleScenarioTest, RestsAcceleratesBrakesAndCornersAsADrivenVehicleShould) {
    VehicleData* v = Drive(GetParam());
    engine::VehicleController& vc = *v->VehicleController;
    mass_ = vc.rigidbody()->mass();
    vc.SetInputs(0, 0, 0, 1);
    RunSeconds(2);
    ASSERT_EQ(vc.groundedWheels(), static_cast<int>(vc.wheels().size()));
    // Taken after two seconds of settling, so the 2 mm allowed over the next 20 s measures creep
    // and not the drop onto the wheels.
    const Vec3 rest = v->node()->position();
    RunSeconds(20);
    EXPECT_LT(Vec3::Distance(rest, v->node()->position()), 0.002f) << "creeps at rest";
    EXPECT_GT(v->node()->up().y, 0.999f);

    // If the speed is never reached, this returns about 30 s and the limit of 8 s fails.
    const float t50 = AccelerateTo(vc, k50kmh);
    const float stop = BrakeDistance(vc);
    EXPECT_LT(t50, 8.0f);
    EXPECT_LT(stop, MaxStop()) << mass_ << " kg";

    // A quarter turn at 30 km/h at full lock, holding the speed.
    AccelerateTo(vc, k30kmh);
    float turned = 0, minUp = 1, heading = v->node()->eulerAngles().y;
    int frames = 0;
    for (; frames < 600 && turned < 90; ++frames) {
        vc.SetInputs(1, vc.speed() < k30kmh ? 0.6f : 0.0f, 0, 0);
        Step();
        float h = v->node()->eulerAngles().y;
        // Adds up the change of each frame, because the heading itself wraps round: from 359 to 1
        // degree counts as 2, not -358. The loop gives up after 600 frames, which is 10 s.
        turned += engine::Mathf::DeltaAngle(heading, h);
        heading = h;
        minUp = std::min(minUp, v->node()->up().y);
    }
    EXPECT_GE(turned, 90.0f);
    EXPECT_GT(minUp, 0.95f);
    EXPECT_EQ(vc.groundedWheels(), static_cast<int>(vc.wheels().size()));
    std::printf("vehicle %d: 0-50 km/h %.2f s, 50-0 km/h %.1f m, quarter turn at 30 km/h in %.2f s, least up %.4f\n",
                GetParam(), t50, stop, frames / 60.0f, minUp);
}

TEST_P(VehicleScenarioTest, BreakingDownSlowsAccelerationAndBrakingAndRecoveryRestoresExactlyTheNormalTuning) {
    VehicleData* v = Drive(GetParam());
    engine::VehicleController& vc = *v->VehicleController;
    VehicleImpact& impact = *v->VehicleImpact;
    impact.AutoCutDownDrubaleSpeed = 0;  // no wear: the runs compare tuning only
    // A copy, so it keeps the normal values when the controller's tuning is replaced below.
    const engine::VehicleTuning normal = vc.tuning();
    EXPECT_EQ(normal, NormalConfig(GetParam()).NormalTuning());
    vc.SetInputs(0, 0, 0, 1);
    RunSeconds(1);
    const float tNormal = AccelerateTo(vc, k50kmh);
    const float dNormal = BrakeDistance(vc);

    // The braking run has just brought the vehicle almost to a stop, so the broken-down run starts
    // under the same conditions.
    impact.CutDurable(impact.TotalDruable * 2);
    ASSERT_TRUE(impact.IsBreakDown());
    EXPECT_EQ(impact.SurplusDruable, 0.0f);
    const engine::VehicleTuning broken = vc.tuning();
    EXPECT_EQ(broken.antiRoll, normal.antiRoll);
    EXPECT_EQ(broken.brakeForceToMaxSlip, normal.brakeForceToMaxSlip);
    EXPECT_EQ(broken.maxDriveForce, normal.maxDriveForce * 0.5f);
    const float tBroken = AccelerateTo(vc, k50kmh);
    const float dBroken = BrakeDistance(vc);
    EXPECT_GT(tBroken, tNormal * 1.3f);
    EXPECT_GT(dBroken, dNormal * 1.3f);
    std::printf("vehicle %d broken down: 0-50 %.2f s (normal %.2f), 50-0 %.1f m (normal %.1f)\n", GetParam(), tBroken,
                tNormal, dBroken, dNormal);

    impact.AddDurableByPercent(0.1f);
    EXPECT_FALSE(impact.IsBreakDown());
    // The comparison is exact, so recovery has to bring back the same values without any rounding
    // left over from the halved force.
    EXPECT_EQ(vc.tuning(), normal);
}

// The parameters are vehicle ids. A vehicle added to the table is not tested here until its id is
// added too.
INSTANTIATE_TEST_SUITE_P(EveryVehicle, VehicleScenarioTest, ::testing::Values(1001, 1002, 1003, 1004, 1005));
