// VehicleCrashTest.cpp -- every vehicle driven into a wall at 80 km/h: the body's crumple takes a few steps to
// stop it (not one), it comes off the wall with a short bounce, and it never goes through.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "tests/game/vehicle/VehicleFixture.h"

using engine::Vec3;

namespace {
class VehicleCrashTest : public VehicleFixture, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(VehicleCrashTest, AWallStopsItOverAFewStepsAndItBouncesOffWithoutGoingThrough) {
    VehicleData* v = Drive(GetParam());
    v->VehicleImpact->AutoCutDownDrubaleSpeed = 0;
    engine::VehicleController& vc = *v->VehicleController;
    engine::Rigidbody& body = *vc.rigidbody();
    vc.SetInputs(0, 0, 0, 1);
    RunSeconds(1);
    // Where the body's colliders end at the front (the vehicle faces +z).
    float nose = 0;
    for (const engine::Collider* c : body.solidColliders()) {
        const auto* box = static_cast<const engine::BoxCollider*>(c);
        nose = std::max(nose, c->node()->TransformPoint(box->center() + Vec3(0, 0, box->size().z / 2)).z -
                                  v->node()->position().z);
    }
    constexpr float kFace = 20;  // the wall's near face
    engine::Node* wall = engine::Node::Create("Wall");
    wall->SetLocalPosition({0, 2, kFace + 0.5f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({20, 4, 1});

    vc.SetInputs(0, 0, 0, 0);
    body.SetVelocity(vc.node()->forward() * (80 / 3.6f));
    // One physics step a frame; the speed and how far the nose is past the wall's face after each.
    std::string profile;
    int firstTouch = -1, stoppedAt = -1;
    float atTouch = 0, deepest = 0, rebound = 0, overshoot = 0;
    for (int step = 0; step < 100; ++step) {
        engine::Application::Frame(engine::Time::fixedDeltaTime());
        const float speed = vc.speed();
        const float in = body.worldCenterOfMass().z - body.centerOfMass().z + nose - kFace;
        if (firstTouch < 0 && speed < 20) {
            firstTouch = step;
            atTouch = speed;
        }
        // Before the step that finds the touch the nose may already be in by up to a step's travel (0.44 m at
        // 80 km/h), as in any stepped physics: that is the overshoot; the crumple comes on top.
        if (firstTouch < 0) {
            overshoot = std::max(in, 0.0f);
            continue;
        }
        if (step - firstTouch < 8) profile += std::to_string(speed).substr(0, 5) + " ";
        if (stoppedAt < 0 && speed <= 0) stoppedAt = step;
        deepest = std::max(deepest, in);
        rebound = std::min(rebound, speed);
    }
    std::printf("vehicle %d into a wall at 80 km/h, m/s per step from the touch: %s; stopped after %d steps, "
                "the nose %.2f m in at the deepest (%.2f m of it the step's overshoot), bounced back at %.2f m/s\n",
                GetParam(), profile.c_str(), stoppedAt - firstTouch + 1, deepest, overshoot, -rebound);
    ASSERT_GE(firstTouch, 0) << "never reached the wall";
    // Not an instant halt: the first step of the touch leaves it still going in, the crumple takes a few more.
    EXPECT_GT(atTouch, 1.0f);
    EXPECT_GE(stoppedAt - firstTouch, 2);
    EXPECT_LE(stoppedAt - firstTouch, 8);
    // A short bounce, and never through: the crumple a hand's width into the wall at most, ending in front of it.
    EXPECT_GT(-rebound, 0.8f);
    EXPECT_LT(-rebound, 2.5f);
    EXPECT_LT(deepest - overshoot, 0.2f);
    EXPECT_LT(deepest, 0.5f);
    EXPECT_LT(body.worldCenterOfMass().z - body.centerOfMass().z + nose, kFace);
}

INSTANTIATE_TEST_SUITE_P(EveryVehicle, VehicleCrashTest, ::testing::Values(1001, 1002, 1003, 1004, 1005));
