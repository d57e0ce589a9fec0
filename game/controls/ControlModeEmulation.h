// ControlModeEmulation.h -- a steering wheel turned by one finger around its centre, up to 470 degrees each way.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "game/controls/IControlMode.h"

namespace engine {
class Node;
}
class PointerHandleEvent;

class ControlModeEmulation : public engine::Component, public IControlMode {
public:
    static constexpr float MAX_STEER_ANGLE = 470;
    static constexpr float RECOVERY_STEER_TIME_BASE = 2;
    static constexpr float RECOVERY_STEER_TIME_VARIABLE = 5;

    engine::Vec2 SteerCenterPos;  // wheel centre, screen pixels
    engine::Vec2 LastTouchDir;
    float SteerAngle = 0;
    int TouchFingerId = 0;

    static ControlModeEmulation* BuildBind(engine::Node& root);

    void EnableMode(CarPhoneInput* carPhoneInput) override;
    void DisEnableMode() override;
    float SteerAxis() const override { return SteerAngle / MAX_STEER_ANGLE; }
    bool IsVisble() const { return _isVisble; }

    // Press on the wheel: the touch at the press position becomes the tracked finger.
    void OnSteerDown(const engine::PointerEventData& e);
    void OnSteerUp(const engine::PointerEventData&);
    void FixedUpdate() override;

    // Finds the mode's widgets under the driving screen's root.
    void Init();

private:
    void StartRecoverySteer();
    void Subscribe(bool on);

    engine::Ref<engine::Node> _steerTran;
    engine::Ref<PointerHandleEvent> _btnSteerHandleEvent;
    engine::Ref<engine::Node> _steerFather;
    bool _isOn = false;
    bool _isRecoverSteerWheel = true;
    float _steerRecovryLerpTime = 0;
    float _aimRecoverySteerTime = 0;
    engine::Ref<CarPhoneInput> _carPhoneInput;
    bool _isVisble = false;
};
