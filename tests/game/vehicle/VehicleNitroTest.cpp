// VehicleNitroTest.cpp -- the keyboard boost: one velocity change per press, or acceleration while held, below a limit.
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/VehicleNitro.h"
#include "tests/TestWorld.h"

namespace {
class VehicleNitroTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::Node* n = engine::Node::Create("Car");
        n->SetEulerAngles({0, 90, 0});  // boosts along its own forward: +x
        n->AddComponent<engine::BoxCollider>();
        body = n->AddComponent<engine::Rigidbody>();
        body->SetMass(1500);
        body->SetUseGravity(false);
        nitro = n->AddComponent<VehicleNitro>();
        // Keys arrive in the frame's input phase, as the window's or the script's do.
        feeder = engine::Application::AddSystem(engine::Phase::Input, -1, "test keys", [this] {
            if (pending < 0) return;
            engine::Input::FeedKey(engine::Key::N, pending == 1);
            pending = -1;
        });
        Step(2);
    }
    void TearDown() override {
        engine::Application::RemoveSystem(feeder);
        TestWorld::TearDown();
    }
    void Press(bool down) {
        pending = down ? 1 : 0;
        Step();
    }
    int feeder = 0, pending = -1;
    engine::Rigidbody* body = nullptr;
    VehicleNitro* nitro = nullptr;
};
}  // namespace

TEST_F(VehicleNitroTest, ImpulseModeAddsItsValueOncePerPressUntilTheLimit) {
    nitro->mode = VehicleNitro::Mode::Impulse;
    nitro->maxVelocity = 15;
    Press(true);
    Step(30);  // held: no more
    EXPECT_NEAR(body->velocity().x, 10.0f, 0.05f);
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-3f);
    Press(false);
    Press(true);
    EXPECT_NEAR(body->velocity().x, 20.0f, 0.05f);
    Press(false);
    Press(true);
    EXPECT_NEAR(body->velocity().x, 20.0f, 0.05f) << "at the limit a press does nothing";
}

TEST_F(VehicleNitroTest, AccelerationModeAcceleratesWhileTheKeyIsHeld) {
    Press(true);
    RunSeconds(1);
    EXPECT_NEAR(body->velocity().x, 10.0f, 0.5f);
    Press(false);
    RunSeconds(1);
    EXPECT_NEAR(body->velocity().x, 10.0f, 0.5f);
}
