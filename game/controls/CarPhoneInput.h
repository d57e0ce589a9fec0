// CarPhoneInput.h -- the touch-driving input: pedal ramps, gear rules and idle creep, written each physics step.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/controls/VehicleInputs.h"
#include "game/vehicle/TransmissionGearSelector.h"

namespace engine {
class VehicleController;
}
class GearBox;

class CarPhoneInput : public engine::Component {
public:
    static constexpr float THROTTLE_LINE_TIME = 0.5f;
    static constexpr float BAKE_LINE_TIME = 0.5f;
    static constexpr float IDING_AXIS = 0.2f;
    static constexpr float IDLING_SPEED = 2.8f;

    // No input is written while either is unset.
    engine::Ref<engine::VehicleController> Target;
    engine::Ref<::GearBox> GearBox;
    float SteerAxis = 0;
    float ThrottleAxis = 0;
    float BakeAxis = 0;
    float HandBakeAxis = 0;  // no touch control sets it
    bool IsThrottleOn = false;
    bool IsBakeOn = false;

    void Bindvehicle(engine::VehicleController* vehicle, ::GearBox* gearBox);
    void ChangeGearSelector(::TransmissionGearSelector gearSelector);
    ::TransmissionGearSelector TransmissionGearSelector() const;
    float VehicleSpeed() const;
    void SetEnable(bool enable) { SetEnabled(enable); }

    void OpenThrottle() { IsThrottleOn = true; }
    void CloseThrottle();
    void OpenBake() { IsBakeOn = true; }
    void CloseBake();

    // Advances the pedal ramps by dt, then turns the pedals into the inputs for the selected gear.
    VehicleInputs Step(float dt, ::TransmissionGearSelector gear, float vehicleSpeed);
    void FixedUpdate() override;
};
