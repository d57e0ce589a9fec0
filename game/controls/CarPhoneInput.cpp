// CarPhoneInput.cpp -- pedal ramps and the gear selector's rules over the pedals.
#include "game/controls/CarPhoneInput.h"

#include <algorithm>

void CarPhoneInput::CloseThrottle() {
    IsThrottleOn = false;
    ThrottleAxis = 0;
}

void CarPhoneInput::CloseBake() {
    IsBakeOn = false;
    BakeAxis = 0;
}

VehicleInputs CarPhoneInput::Step(float dt, TransmissionGearSelector gear, float vehicleSpeed) {
    ThrottleAxis = IsThrottleOn ? std::clamp(ThrottleAxis + dt / THROTTLE_LINE_TIME, -1.0f, 1.0f) : 0.0f;
    BakeAxis = IsBakeOn ? std::clamp(BakeAxis + dt / BAKE_LINE_TIME, 0.0f, 1.0f) : 0.0f;

    VehicleInputs in{SteerAxis, ThrottleAxis, BakeAxis, HandBakeAxis};
    const bool noPedals = ThrottleAxis <= 0 && BakeAxis <= 0;
    switch (gear) {
        case TransmissionGearSelector::P:
            in.handBrake = 1;
            in.throttle = 0;
            break;
        case TransmissionGearSelector::D:
            if (noPedals && vehicleSpeed < IDLING_SPEED) in.throttle = IDING_AXIS;
            break;
        case TransmissionGearSelector::R:
            in.throttle = -ThrottleAxis;
            if (noPedals && vehicleSpeed > -IDLING_SPEED) in.throttle = -IDING_AXIS;
            break;
    }
    return in;
}
