// CarPhoneInput.h -- the touch-driving input: pedal ramps, gear rules and idle creep, written each physics step.
#pragma once
#include "engine/core/Component.h"
#include "game/controls/VehicleInputs.h"
#include "game/vehicle/TransmissionGearSelector.h"

class CarPhoneInput : public engine::Component {
public:
    static constexpr float THROTTLE_LINE_TIME = 0.5f;
    static constexpr float BAKE_LINE_TIME = 0.5f;
    static constexpr float IDING_AXIS = 0.2f;
    static constexpr float IDLING_SPEED = 2.8f;

    float SteerAxis = 0;
    float ThrottleAxis = 0;
    float BakeAxis = 0;
    float HandBakeAxis = 0;  // no touch control sets it
    bool IsThrottleOn = false;
    bool IsBakeOn = false;

    void OpenThrottle() { IsThrottleOn = true; }
    void CloseThrottle();
    void OpenBake() { IsBakeOn = true; }
    void CloseBake();

    // Advances the pedal ramps by dt, then turns the pedals into the inputs for the selected gear.
    VehicleInputs Step(float dt, TransmissionGearSelector gear, float vehicleSpeed);
};
