// VehicleControllerTest.cpp -- a 1500 kg ambulance on flat ground: rest, acceleration, braking, cornering, tuning.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleController.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Parses a prefab from JSON, drives it with scripted control inputs and checks the motion that
// comes out. SetUp builds the ground and the car and lets it settle with the handbrake on. The
// tests then set inputs, step the world and read back speed, pose and grounded wheels.
// AccelerateTo and BrakeDistance are the shared manoeuvres; they act on the fixture's one car, so
// a manoeuvre starts where the previous one left it.
const char* kAmbulance = R"({
  "name": "Ambulance",
  "components": [
    { "type": "Rigidbody", "mass": 1500, "centerOfMass": [0, 0.45, 0] },
    { "type": "BoxCollider", "center": [0, 1.2, 0], "size": [2, 1.6, 5] },
    { "type": "VehicleController",
      "wheels": [
        { "position": [-0.85, 0.5, 1.6], "steer": true, "visual": "FL" },
        { "position": [0.85, 0.5, 1.6], "steer": true },
        { "position": [-0.85, 0.5, -1.6], "drive": true, "handBrake": true },
        { "position": [0.85, 0.5, -1.6], "drive": true, "handBrake": true } ] } ],
  "children": [ { "name": "FL", "position": [-0.85, 0.3, 1.6] } ]
})";

// In metres per second, about 13.9. The float divisor keeps this from being an integer division.
constexpr float k50kmh = 50 / 3.6f;

class VehicleControllerTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Node* ground = Node::Create("Ground");
        // A box 1 high centred at -0.5 has its top face at y = 0, so the car's y reads directly as
        // height above the ground.
        ground->SetLocalPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({2000, 1, 2000});
        car = InstantiateJson(nlohmann::json::parse(kAmbulance), nullptr, "test ambulance");
        car->SetPosition({0, 0.2f, 0});
        vc = car->GetComponent<VehicleController>();
        vc->SetInputs(0, 0, 0, 1);
        RunSeconds(2);  // settle on the springs
    }
    // Full throttle until 50 km/h; the seconds it took (or the limit).
    float AccelerateTo(float speed, float limit = 20) {
        // Full throttle stays set on return, so the caller must replace the inputs before it does
        // anything else.
        vc->SetInputs(0, 1, 0, 0);
        float t = 0;
        // The limit ends the loop for a car that never gets there; the caller's time check then
        // fails instead of the test hanging. A car already at speed returns 0.
        while (vc->speed() < speed && t < limit) {
            Step();
            t += 1.0f / 60;
        }
        return t;
    }
    // Full brake from the current speed; metres until stopped.
    float BrakeDistance() {
        Vec3 from = vc->rigidbody()->worldCenterOfMass();
        vc->SetInputs(0, 0, 1, 0);
        // Waits for 0.05 m/s rather than exact zero, and gives up after 1200 steps, 20 s at 60
        // steps a second.
        for (int i = 0; i < 60 * 20 && vc->speed() > 0.05f; ++i) Step();
        return Vec3::Distance(from, vc->rigidbody()->worldCenterOfMass());
    }
    Node* car = nullptr;
    VehicleController* vc = nullptr;
};
}  // namespace

TEST_F(VehicleControllerTest, RestsStillOnItsSprings) {
    EXPECT_EQ(vc->groundedWheels(), 4);
    Vec3 p = car->position();
    EXPECT_GT(p.y, -0.1f);
    EXPECT_LT(p.y, 0.2f);
    RunSeconds(20);
    EXPECT_LT(Vec3::Distance(p, car->position()), 0.002f);
    EXPECT_LT(car->GetComponent<Rigidbody>()->velocity().Length(), 1e-3f);
    EXPECT_GT(car->up().y, 0.999f);
    // Released and untouched it stays put too.
    vc->SetInputs(0, 0, 0, 0);
    RunSeconds(20);
    // Still measured from the first p, so the 5 mm also has to cover any drift during the 20 s
    // with the handbrake on.
    EXPECT_LT(Vec3::Distance(p, car->position()), 0.005f);
}

TEST_F(VehicleControllerTest, ReachesFiftyInUnderEightSecondsAndStopsWithinTwentyFiveMetres) {
    float t = AccelerateTo(k50kmh);
    EXPECT_LT(t, 8.0f);
    EXPECT_GT(t, 2.0f) << "an ambulance, not a rocket";
    float d = BrakeDistance();
    EXPECT_LT(d, 25.0f);
    EXPECT_GT(d, 5.0f);
    // The car starts at x = 0 facing +z and is never steered, so x is purely sideways drift.
    EXPECT_LT(std::fabs(car->position().x), 0.5f) << "straight line";
}

TEST_F(VehicleControllerTest, ReversesWithNegativeThrottleAndReportsNegativeSpeed) {
    vc->SetInputs(0, -1, 0, 0);
    RunSeconds(2);
    EXPECT_LT(vc->speed(), -2.0f);
    EXPECT_LT(car->position().z, -1.0f);
    RunSeconds(6);
    // Speed is negative here, so this bounds how fast it reverses: after 8 s in all it must still
    // be slower than topSpeed().
    EXPECT_GT(vc->speed(), -vc->topSpeed());
}

TEST_F(VehicleControllerTest, TakesANinetyDegreeCornerAtThirtyWithoutRolling) {
    const float target = 30 / 3.6f;
    AccelerateTo(target);
    float minUp = 1;
    float turned = 0;
    float prevHeading = car->eulerAngles().y;
    // Hold 30 km/h and full right lock until the heading has turned a quarter.
    for (int i = 0; i < 60 * 10 && turned < 90; ++i) {
        // Simple on-off speed control: 0.6 throttle below 8.33 m/s, none at or above it.
        float thr = vc->speed() < target ? 0.6f : 0.0f;
        vc->SetInputs(1, thr, 0, 0);
        Step();
        float h = car->eulerAngles().y;
        // Summing the small steps avoids the jump where the heading wraps: from 359 to 1 degree
        // adds 2, not -358. A right turn counts as positive.
        turned += Mathf::DeltaAngle(prevHeading, h);
        prevHeading = h;
        // Keeps the worst lean of the whole corner, not the last one. An up.y of 0.95 is a tilt of
        // about 18 degrees.
        minUp = std::min(minUp, car->up().y);
    }
    EXPECT_GE(turned, 90.0f);
    EXPECT_GT(minUp, 0.95f) << "body leaned too far";
    EXPECT_EQ(vc->groundedWheels(), 4);
    EXPECT_GT(car->position().x, 3.0f) << "turned right";
}

TEST_F(VehicleControllerTest, HalvedTuningAcceleratesAndBrakesMeasurablySlower) {
    // A copy, so the changes below start from the original values.
    const VehicleTuning normal = vc->tuning();
    float tNormal = AccelerateTo(k50kmh);
    float dNormal = BrakeDistance();

    VehicleTuning broken = normal;
    broken.tireFriction *= 0.5f;
    broken.maxDriveForce *= 0.5f;
    broken.forceCurve *= 0.5f;
    broken.maxBrakeForce *= 0.5f;
    vc->SetTuning(broken);
    // The car is the same one, brought almost to rest by BrakeDistance, so both runs start from
    // about the same speed.
    float tBroken = AccelerateTo(k50kmh);
    float dBroken = BrakeDistance();
    EXPECT_GT(tBroken, tNormal * 1.5f);
    EXPECT_GT(dBroken, dNormal * 1.3f);
}

TEST_F(VehicleControllerTest, BrakeDemandAboveMaxSlipLocksTheWheelsSoTheySlideAndDoNotSteer) {
    VehicleTuning t = vc->tuning();
    t.maxBrakeForce = 40000;  // 10 kN a wheel, more than a tyre can take: grip decides
    struct Run {
        float distance, turned;
    };
    // Each call installs its own slip limit and accelerates afresh, so the runs can follow one
    // another on one car. The demand is 40000 / 4 = 10000 a wheel: below a limit of 20000 the
    // tyres grip, above a limit of 5000 they lock.
    auto brakeSteering = [&](float maxSlip, float steer) {
        t.brakeForceToMaxSlip = maxSlip;
        vc->SetTuning(t);
        AccelerateTo(k50kmh);
        // Heading and position are taken after the run-up, so only the braking phase is measured.
        float h0 = car->eulerAngles().y;
        Vec3 from = car->position();
        vc->SetInputs(steer, 0, 1, 0);
        for (int i = 0; i < 60 * 10 && vc->speed() > 0.05f; ++i) Step();
        return Run{Vec3::Distance(from, car->position()), std::fabs(Mathf::DeltaAngle(h0, car->eulerAngles().y))};
    };
    // Straight on, sliding tyres stop longer than gripping ones.
    EXPECT_GT(brakeSteering(5000, 0).distance, brakeSteering(20000, 0).distance * 1.1f);
    // Steering while braking: gripping tyres turn the car, locked ones hardly.
    Run gripping = brakeSteering(20000, 0.5f);
    Run locked = brakeSteering(5000, 0.5f);
    EXPECT_GT(gripping.turned, 10.0f);
    EXPECT_LT(locked.turned, gripping.turned * 0.5f);
}

TEST_F(VehicleControllerTest, StopZeroesMotionAndWheelContacts) {
    AccelerateTo(10);
    vc->Stop();
    // Compared exactly: Stop has to clear the speed at once, not let it decay. Wheel contacts come
    // back only once the world steps again.
    EXPECT_EQ(vc->speed(), 0.0f);
    EXPECT_EQ(vc->groundedWheels(), 0);
    vc->SetInputs(0, 0, 0, 1);
    Step(2);  // at least one fixed step
    EXPECT_EQ(vc->groundedWheels(), 4);
    EXPECT_LT(std::fabs(vc->speed()), 0.2f);
}

TEST_F(VehicleControllerTest, WheelVisualFollowsSteeringAndSuspension) {
    Node* fl = car->Find("FL");
    vc->SetInputs(1, 0, 0, 1);
    Step(2);
    EXPECT_NEAR(fl->localEulerAngles().y, 35.0f, 0.5f);
    // The 0.5 is the wheel's mount height in kAmbulance; change the two together.
    float drop = car->position().y + 0.5f - fl->position().y;  // mount height minus wheel centre
    EXPECT_GT(drop, 0.0f);
    EXPECT_LT(drop, 0.25f);
}
