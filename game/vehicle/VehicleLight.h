// VehicleLight.h -- the vehicle's brake light and the flashing siren lights.
#pragma once
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class VehicleLight : public engine::Component {
public:
    static constexpr const char* ANIM_NAME_ALARM = "AmbulanceSignaLight";

    engine::Ref<engine::Node> BrakeLight;                 // "BrakeLight"
    engine::Ref<engine::Animation> AlarmLightAnim;        // the animation on "SignalLight"
    engine::Ref<engine::Node> AlarmLightBlue;             // "SignalLight/B"
    engine::Ref<engine::Node> AlarmLightRed;              // "SignalLight/A"

    // Both lights off.
    void InitSetting();
    void OpenBrakeLight();
    void CloseBrakeLight();
    // A vehicle without siren lights ignores these two.
    void OpenAlarmLight();
    void CloseAlarmLight();

    // Finds the light nodes below its node (the vehicle's authoring).
    void Awake() override;
};
