// CarJoystickInputTest.cpp -- the pad input on a vehicle: the trigger axis splits into brake and throttle by sign,
// the gear decides the throttle's direction, and the gear buttons step once per press.
#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleController.h"
#include "game/controls/CarJoystickInput.h"
#include "game/vehicle/GearBox.h"
#include "tests/TestWorld.h"

using namespace engine;
using G = TransmissionGearSelector;

namespace {
// Sends pad values through the engine's input and reads the outcome from the vehicle controller
// and the gear box. SetUp builds a car carrying the input component and registers a feeder system;
// Tap queues button events, and each Step lets the feeder pass them on before the car is checked.
// The axis is fed directly and needs no queue.
class CarJoystickInputTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Node* car = Node::Create("Car");
        car->AddComponent<BoxCollider>();
        // There is no ground in this test, so gravity would make the car fall.
        car->AddComponent<Rigidbody>()->SetUseGravity(false);
        vehicle = car->AddComponent<VehicleController>();
        gear = car->AddComponent<GearBox>();
        car->AddComponent<CarJoystickInput>();
        // Feeds from within the Input phase, and clears the queue so that each event is delivered
        // once.
        feeder_ = Application::AddSystem(Phase::Input, -5, "test pad", [this] {
            for (auto& [b, down] : buttons_) Input::FeedPadButton(b, down);
            buttons_.clear();
        });
    }
    void TearDown() override {
        // The feeder captures this fixture, so it has to go before the fixture does.
        Application::RemoveSystem(feeder_);
        Input::FeedPadAxis("LRT", 0);
        TestWorld::TearDown();
    }
    // Press and release get a step each, so both changes are seen.
    void Tap(const char* button) {
        buttons_.emplace_back(button, true);
        Step();
        buttons_.emplace_back(button, false);
        Step();
    }
    VehicleController* vehicle = nullptr;
    GearBox* gear = nullptr;
    std::vector<std::pair<std::string, bool>> buttons_;
    int feeder_ = 0;
};
}  // namespace

TEST_F(CarJoystickInputTest, TriggerAxisAndGearMakeTheInputs) {
    // A positive axis brakes and a negative one drives: -0.6 in D gives throttle 0.6, -1 in R
    // gives -1, and in P the throttle stays 0.
    struct Case {
        G gear;
        float lrt, throttle, brake;
    } cases[] = {{G::D, 0.5f, 0, 0.5f}, {G::D, -0.6f, 0.6f, 0}, {G::R, -1, -1, 0}, {G::P, -1, 0, 0}};
    for (auto c : cases) {
        gear->ChangeGearSelector(c.gear);
        Input::FeedPadAxis("LRT", c.lrt);
        // Three frames of 1/60 s span at least two fixed steps of 0.02 s.
        Step(3);
        EXPECT_FLOAT_EQ(vehicle->throttleInput(), c.throttle) << c.lrt;
        EXPECT_FLOAT_EQ(vehicle->brakeInput(), c.brake) << c.lrt;
        EXPECT_FLOAT_EQ(vehicle->handBrakeInput(), 0) << "no hand brake is forced, even in P";
    }
}

TEST_F(CarJoystickInputTest, GearButtonsStepOncePerPress) {
    gear->ChangeGearSelector(G::R);
    Tap("UpGear");
    EXPECT_EQ(gear->TransmissionGearSelector, G::P);
    Tap("UpGear");
    EXPECT_EQ(gear->TransmissionGearSelector, G::D);
    Tap("UpGear");
    // D is the end of the row R, P, D: another press neither wraps round nor leaves it.
    EXPECT_EQ(gear->TransmissionGearSelector, G::D);
    Tap("DownGear");
    EXPECT_EQ(gear->TransmissionGearSelector, G::P);
    Tap("DownGear");
    EXPECT_EQ(gear->TransmissionGearSelector, G::R);
}
