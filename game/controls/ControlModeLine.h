// ControlModeLine.h -- steering with a horizontal slider that springs back to the centre when let go.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "game/controls/IControlMode.h"

namespace engine {
class Node;
}
class PointerHandleEvent;
class SteerScrollBar;

class ControlModeLine : public engine::Component, public IControlMode {
public:
    static constexpr float STEER_MID_VALUE = 0.5f;
    static constexpr float STEER_AXIS_COFF = 2.0f;
    static constexpr float RECOVERY_STEER_TIME_BASE = 1;
    static constexpr float RECOVERY_STEER_TIME_VARIABLE = 3.0f;

    static ControlModeLine* BuidBind(engine::Node& root);

    void EnableMode(CarPhoneInput* carPhoneInput) override;
    void DisEnableMode() override;
    float SteerAxis() const override;
    bool IsVisble() const { return _isVisble; }

    // Press and release on the slider: holding stops the return to centre.
    void OnSteerDown(const engine::PointerEventData&);
    void OnSteerUp(const engine::PointerEventData&);
    void FixedUpdate() override;

    // Finds the mode's widgets under the driving screen's root.
    void Init();

private:
    void StartRecoverySteer();
    void Subscribe(bool on);

    engine::Ref<SteerScrollBar> _steerScollbar;
    engine::Ref<PointerHandleEvent> _steerScrollBarEvent;
    engine::Ref<engine::Node> _steerFather;
    bool _isRecoverSteerWheel = true;
    float _steerRecovryLerpTime = 0;
    float _aimRecoverySteerTime = 0;
    engine::Ref<CarPhoneInput> _carPhoneInput;
    bool _isVisble = false;
};
