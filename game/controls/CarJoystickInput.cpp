// CarJoystickInput.cpp -- axis "LRT" above zero brakes, below zero drives; no creep and no forced hand brake in P.
#include "game/controls/CarJoystickInput.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/physics/VehicleController.h"
#include "game/controls/InputAxes.h"
#include "game/vehicle/GearBox.h"

// Drives a vehicle from a game pad or keyboard through the controller and gear box found on its
// own node. FixedUpdate reads the axes, applies the gear's direction and writes all four inputs to
// the controller, while Update handles the gear buttons. Both do nothing until Target and GearBox
// are set.
RD_REGISTER_COMPONENT(CarJoystickInput);

using G = TransmissionGearSelector;

void CarJoystickInput::OnEnable() {
    // A Target that is already set skips both lookups, so whoever assigns it must assign GearBox
    // as well.
    if (Target) return;
    Target = GetComponent<engine::VehicleController>();
    GearBox = GetComponent<::GearBox>();
}

void CarJoystickInput::FixedUpdate() {
    if (!Target || !GearBox) return;
    using engine::Input;
    SteerAxis = std::clamp(Input::GetAxis(InputAxes::Horizontal), -1.0f, 1.0f);
    const float l = std::clamp(Input::GetAxis(InputAxes::LRT), -1.0f, 1.0f);
    BakeAxis = std::max(l, 0.0f);
    HandBakeAxis = Input::GetButton(InputAxes::HandBake) ? 1.0f : 0.0f;
    // An axis of -0.6 gives throttle 0.6 and brake 0; an axis of 0.4 gives brake 0.4 and throttle
    // 0.
    ThrottleAxis = l > 0 ? 0.0f : -l;
    const G gear = GearBox->TransmissionGearSelector;
    // Outside P and D the sign flips, so a pedal of 0.6 in R sends -0.6.
    const float throttle = gear == G::P ? 0.0f : gear == G::D ? ThrottleAxis : -ThrottleAxis;
    Target->SetSteer(SteerAxis);
    Target->SetThrottle(throttle);
    Target->SetBrake(BakeAxis);
    Target->SetHandBrake(HandBakeAxis);
}

void CarJoystickInput::Update() {
    if (!Target || !GearBox) return;
    using engine::Input;
    const G gear = GearBox->TransmissionGearSelector;
    if (Input::GetButtonDown(InputAxes::UpGear)) {
        // One press moves one step, because both tests use the gear read above: R, P, D going up
        // and D, P, R going down.
        if (gear == G::P) GearBox->ChangeGearSelector(G::D);
        if (gear == G::R) GearBox->ChangeGearSelector(G::P);
    } else if (Input::GetButtonDown(InputAxes::DownGear)) {
        if (gear == G::P) GearBox->ChangeGearSelector(G::R);
        if (gear == G::D) GearBox->ChangeGearSelector(G::P);
    }
}
