// CarJoystickInput.h -- a game pad or keyboard input placed on a vehicle instead of the touch input: stick steers,
// one trigger axis drives and brakes, gear buttons step through P, D and R.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class VehicleController;
}
class GearBox;

class CarJoystickInput : public engine::Component {
public:
    engine::Ref<engine::VehicleController> Target;
    engine::Ref<::GearBox> GearBox;
    float SteerAxis = 0;
    float ThrottleAxis = 0;
    float BakeAxis = 0;
    float HandBakeAxis = 0;

    void OnEnable() override;
    void FixedUpdate() override;
    // Gear buttons are read once per frame, so no press is seen twice by several physics steps.
    void Update() override;
};
