// CarPhoneInput.cpp -- pedal ramps and the gear selector's rules over the pedals.
#include "game/controls/CarPhoneInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/VehicleController.h"
#include "game/vehicle/GearBox.h"

// Turns touch pedals into vehicle inputs. The pedal methods just set flags; each physics step Step
// ramps the axes from those flags, applies the gear's rules, and FixedUpdate writes the result to
// the bound vehicle. Bindvehicle must supply both the vehicle and the gear box first.
void CarPhoneInput::Bindvehicle(engine::VehicleController* vehicle, ::GearBox* gearBox) {
    Target = vehicle;
    GearBox = gearBox;
}

void CarPhoneInput::ChangeGearSelector(::TransmissionGearSelector gearSelector) {
    if (GearBox) GearBox->ChangeGearSelector(gearSelector);
}

::TransmissionGearSelector CarPhoneInput::TransmissionGearSelector() const {
    // Without a gear box the selector reads as P.
    return GearBox ? GearBox->TransmissionGearSelector : ::TransmissionGearSelector::P;
}

float CarPhoneInput::VehicleSpeed() const { return Target ? Target->speed() : 0.0f; }

void CarPhoneInput::FixedUpdate() {
    if (!Target || !GearBox) return;
    const VehicleInputs in = Step(engine::Time::deltaTime(), GearBox->TransmissionGearSelector, Target->speed());
    Target->SetSteer(in.steer);
    Target->SetThrottle(in.throttle);
    Target->SetBrake(in.brake);
    Target->SetHandBrake(in.handBrake);
}

void CarPhoneInput::CloseThrottle() {
    IsThrottleOn = false;
    // Release is immediate, with no ramp down.
    ThrottleAxis = 0;
}

void CarPhoneInput::CloseBake() {
    IsBakeOn = false;
    BakeAxis = 0;
}

VehicleInputs CarPhoneInput::Step(float dt, ::TransmissionGearSelector gear, float vehicleSpeed) {
    // With a dt of 0.02 the axis grows by 0.04 a step, reaching 1 after about half a second.
    ThrottleAxis = IsThrottleOn ? std::clamp(ThrottleAxis + dt / THROTTLE_LINE_TIME, -1.0f, 1.0f) : 0.0f;
    BakeAxis = IsBakeOn ? std::clamp(BakeAxis + dt / BAKE_LINE_TIME, 0.0f, 1.0f) : 0.0f;

    VehicleInputs in{SteerAxis, ThrottleAxis, BakeAxis, HandBakeAxis};
    // Tested after the ramps, so a pedal pressed just now already ends the creep.
    const bool noPedals = ThrottleAxis <= 0 && BakeAxis <= 0;
    switch (gear) {
        case ::TransmissionGearSelector::P:
            in.handBrake = 1;
            in.throttle = 0;
            break;
        case ::TransmissionGearSelector::D:
            // Standing still gives throttle 0.2; at a speed of 3 it stays 0 and the car coasts.
            if (noPedals && vehicleSpeed < IDLING_SPEED) in.throttle = IDING_AXIS;
            break;
        case ::TransmissionGearSelector::R:
            in.throttle = -ThrottleAxis;
            // Mirror of D with signed speed: creep pushes at -0.2 until the speed reaches -2.8.
            if (noPedals && vehicleSpeed > -IDLING_SPEED) in.throttle = -IDING_AXIS;
            break;
    }
    return in;
}
