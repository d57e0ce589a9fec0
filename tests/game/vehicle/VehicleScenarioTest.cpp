// VehicleScenarioTest.cpp -- every vehicle prefab driven on flat ground with its table tuning, at the first and at
// the top upgrade level: braking, acceleration, cornering grip, body roll, sliding and recovery, coasting, the
// hand brake, break-down and recovery. tools/drive/handling_table.py gathers the printed figures into a table.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleAudio.h"
#include "tests/game/vehicle/VehicleFixture.h"

using engine::Vec3;

namespace {
constexpr float k100kmh = 100 / 3.6f;
constexpr float k60kmh = 60 / 3.6f;
constexpr float k50kmh = 50 / 3.6f;
constexpr float kG = 9.81f;

float Deg(float rad) { return rad * engine::kRad2Deg; }

// (vehicle id, upgrade level of power and control)
class VehicleScenarioTest : public VehicleFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    int id() const { return std::get<0>(GetParam()); }
    int level() const { return std::get<1>(GetParam()); }
    bool topLevel() const { return level() > 0; }

    // The vehicle on the ground, at rest, with the tuning of the level.
    engine::VehicleController& Ready() {
        VehicleData* v = Drive(id());
        v->VehicleImpact->AutoCutDownDrubaleSpeed = 0;
        const VehicleContent& c = UtilsTools::FindVehicleContent(id());
        if (topLevel()) {
            EXPECT_EQ(level(), c.Maxlv) << "the top level is the table's";
        }
        VehiclePropertyConfig(c, level(), level()).ApplyNormal(*v->VehicleController);
        engine::VehicleController& vc = *v->VehicleController;
        vc.SetInputs(0, 0, 0, 1);
        RunSeconds(2);
        return vc;
    }
    // Rolling straight ahead at the speed (set directly: the runs compare what happens from there).
    void Launch(engine::VehicleController& vc, float speed) {
        vc.SetInputs(0, 0, 0, 0);
        vc.rigidbody()->SetVelocity(vc.node()->forward() * speed);
        Step();
    }
    // Steering held with the throttle keeping the speed; per step the yaw rate, speed, roll and body slip angle.
    struct Corner {
        float lateralG = 0, rollDeg = 0, slipDeg = 0, skid = 0;
    };
    Corner HoldCorner(engine::VehicleController& vc, float steer, float speed, float settle, float measure) {
        Corner c;
        const int settleFrames = static_cast<int>(settle * 60), frames = static_cast<int>(measure * 60);
        for (int i = 0; i < settleFrames + frames; ++i) {
            vc.SetInputs(steer, std::clamp((speed - vc.speed()) * 0.8f, 0.0f, 1.0f), 0, 0);
            Step();
            if (i < settleFrames) continue;
            const Vec3 v = vc.rigidbody()->velocity();
            c.lateralG += std::fabs(vc.rigidbody()->angularVelocity().y * v.Length()) / kG / frames;
            c.rollDeg += Deg(std::asin(std::fabs(vc.node()->right().y))) / frames;
            c.slipDeg += SlipAngle(vc) / frames;
            c.skid = std::max(c.skid, vc.skid());
        }
        return c;
    }
    // Angle between where the body points and where it goes (degrees).
    static float SlipAngle(engine::VehicleController& vc) {
        Vec3 v = vc.rigidbody()->velocity();
        v.y = 0;
        if (v.Length() < 0.5f) return 0;
        const Vec3 f = vc.node()->forward();
        return Deg(std::acos(std::clamp(Vec3::Dot(v.Normalized(), Vec3(f.x, 0, f.z).Normalized()), -1.0f, 1.0f)));
    }
    float Heading(engine::VehicleController& vc) const { return vc.node()->eulerAngles().y; }
};
}  // namespace

TEST_P(VehicleScenarioTest, BrakesAcceleratesAndCoastsLikeALoadedVan) {
    engine::VehicleController& vc = Ready();
    const Vec3 rest = vc.node()->position();
    RunSeconds(10);
    EXPECT_LT(Vec3::Distance(rest, vc.node()->position()), 0.002f) << "creeps on the hand brake";
    EXPECT_GT(vc.node()->up().y, 0.999f);

    const float t50 = AccelerateTo(vc, k50kmh);
    EXPECT_LT(t50, 8.0f);

    // Full braking is heard: the tyres squeal near the end of their grip (the vehicle's sound on, as the engine's
    // start turns it).
    auto& audio = *vc.GetComponent<engine::VehicleAudio>();
    audio.SetEnabled(true);
    Launch(vc, k100kmh);
    vc.SetInputs(0, 0, 1, 0);
    RunSeconds(0.5f);
    const float squeal = audio.tyreSource()->volume;
    EXPECT_GT(squeal, 0.1f) << "silent while braking hard";

    Launch(vc, k100kmh);
    const float stop = BrakeDistance(vc);
    // 100 -> 0 km/h at 7 to 8.6 m/s2; the top level's brakes, up to the tyres' grip.
    if (topLevel()) {
        EXPECT_GT(stop, 36.0f);
        EXPECT_LT(stop, 50.0f);
    } else {
        EXPECT_GT(stop, 45.0f);
        EXPECT_LT(stop, 55.0f);
    }

    // Off the throttle at 50 km/h: rolling resistance, air and the engine slow it by about half a m/s each second.
    Launch(vc, k50kmh);
    RunSeconds(0.5f);
    const float v0 = vc.speed();
    RunSeconds(2);
    const float coast = (v0 - vc.speed()) / 2;
    EXPECT_GT(coast, 0.35f);
    EXPECT_LT(coast, 1.0f);
    std::printf("vehicle %d level %d: 0-50 km/h %.2f s, 100-0 km/h %.1f m (%.2f m/s2), coasting at 50 km/h %.2f m/s2, "
                "tyres at %.2f while braking\n",
                id(), level(), t50, stop, k100kmh * k100kmh / (2 * stop), coast, squeal);
}

TEST_P(VehicleScenarioTest, CornersAtItsGripLimitLeansSlidesPastItAndRecoversWithoutFlipping) {
    engine::VehicleController& vc = Ready();
    // Within the grip: a gentle curve at 60 km/h follows the wheels, the tyres hardly slide.
    Launch(vc, k60kmh);
    const Corner gentle = HoldCorner(vc, 0.1f, k60kmh, 2, 1);
    EXPECT_LT(gentle.lateralG, 0.5f);
    EXPECT_LT(gentle.skid, 0.5f);

    // More and more lock at 60 km/h: the most the tyres give is the grip limit, and the body leans with it.
    Corner peak;
    for (float steer = 0.15f; steer <= 1.01f; steer += 0.05f) {
        Launch(vc, k60kmh);
        const Corner c = HoldCorner(vc, steer, k60kmh, 2, 1);
        if (c.lateralG > peak.lateralG) peak = c;
    }
    EXPECT_GT(peak.lateralG, topLevel() ? 0.72f : 0.68f);
    EXPECT_LT(peak.lateralG, topLevel() ? 0.95f : 0.84f);
    EXPECT_GT(peak.rollDeg, 2.0f) << "the body leans visibly";
    EXPECT_LT(peak.rollDeg, 7.0f);

    // Full lock asks for more than that: the tyres slide and give a little less.
    Launch(vc, k60kmh);
    const Corner limit = HoldCorner(vc, 1, k60kmh, 2, 2);
    EXPECT_GT(limit.skid, 1.0f) << "past the limit it slides";
    EXPECT_LE(limit.lateralG, peak.lateralG);
    std::printf("vehicle %d level %d: grip limit %.2f g, roll %.1f deg; past it %.2f g, sliding %.1f m/s\n", id(),
                level(), peak.lateralG, peak.rollDeg, limit.lateralG, limit.skid);

    // Straightening the wheels ends the slide.
    vc.SetInputs(0, 0, 0, 0);
    RunSeconds(2);
    EXPECT_LT(SlipAngle(vc), 1.5f);
    EXPECT_LT(std::fabs(vc.rigidbody()->angularVelocity().y), 0.05f);
    EXPECT_GT(vc.node()->up().y, 0.99f);

    // A swerve at the top speed, full lock one way then the other: wild, but it stays on its wheels.
    Launch(vc, vc.topSpeed());
    float minUp = 1;
    for (int i = 0; i < 240; ++i) {
        vc.SetInputs(i < 60 ? -1.0f : i < 120 ? 1.0f : 0.0f, 0, 0, 0);
        Step();
        minUp = std::min(minUp, vc.node()->up().y);
    }
    RunSeconds(2);
    EXPECT_GT(minUp, 0.85f);
    EXPECT_EQ(vc.groundedWheels(), static_cast<int>(vc.wheels().size()));
}

TEST_P(VehicleScenarioTest, HandBrakeLocksTheRearWheelsAndSwingsTheTail) {
    engine::VehicleController& vc = Ready();
    // Steering alone, and steering with the hand brake, for a second from 50 km/h.
    Launch(vc, k50kmh);
    float h0 = Heading(vc);
    vc.SetInputs(0.3f, 0, 0, 0);
    RunSeconds(1);
    const float turnSteer = std::fabs(engine::Mathf::DeltaAngle(h0, Heading(vc)));

    Launch(vc, k50kmh);
    h0 = Heading(vc);
    vc.SetInputs(0.3f, 0, 0, 1);
    Step(6);
    float lockedSlip = 0;
    for (const auto& w : vc.wheels())
        if (w.handBrake) lockedSlip = std::max(lockedSlip, w.slip);
    EXPECT_GT(lockedSlip, k50kmh * 0.8f) << "the rear wheels slide, not roll";
    RunSeconds(0.9f);
    const float turnHandBrake = std::fabs(engine::Mathf::DeltaAngle(h0, Heading(vc)));
    EXPECT_GT(turnHandBrake, turnSteer * 1.3f) << "the tail swings out";
    EXPECT_LT(vc.speed(), k50kmh - 2.5f);
    std::printf("vehicle %d level %d: 1 s at 30 %% steer from 50 km/h turns %.1f deg, with the hand brake %.1f deg\n",
                id(), level(), turnSteer, turnHandBrake);
}

class VehicleBreakDownTest : public VehicleFixture, public ::testing::WithParamInterface<int> {
protected:
    int id() const { return GetParam(); }
};

TEST_P(VehicleBreakDownTest, SlowsAccelerationAndBrakingAndRecoveryRestoresExactlyTheNormalTuning) {
    VehicleData* v = Drive(id());
    engine::VehicleController& vc = *v->VehicleController;
    VehicleImpact& impact = *v->VehicleImpact;
    impact.AutoCutDownDrubaleSpeed = 0;  // no wear: the runs compare tuning only
    const engine::VehicleTuning normal = vc.tuning();
    EXPECT_EQ(normal, NormalConfig(id()).NormalTuning());
    vc.SetInputs(0, 0, 0, 1);
    RunSeconds(1);
    const float tNormal = AccelerateTo(vc, k50kmh);
    const float dNormal = BrakeDistance(vc);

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
    std::printf("vehicle %d broken down: 0-50 %.2f s (normal %.2f), 50-0 %.1f m (normal %.1f)\n", id(), tBroken,
                tNormal, dBroken, dNormal);

    impact.AddDurableByPercent(0.1f);
    EXPECT_FALSE(impact.IsBreakDown());
    EXPECT_EQ(vc.tuning(), normal);
}

INSTANTIATE_TEST_SUITE_P(EveryVehicle, VehicleBreakDownTest, ::testing::Values(1001, 1002, 1003, 1004, 1005));
INSTANTIATE_TEST_SUITE_P(EveryVehicleAtBothEndsOfTheUpgrades, VehicleScenarioTest,
                         ::testing::Combine(::testing::Values(1001, 1002, 1003, 1004, 1005), ::testing::Values(0, 5)));
