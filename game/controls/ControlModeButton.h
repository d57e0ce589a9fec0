// ControlModeButton.h -- steering with a left and a right button: holding one moves to full lock in a second.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "game/controls/IControlMode.h"

namespace engine {
class Node;
}
class PointerHandleEvent;

class ControlModeButton : public engine::Component, public IControlMode {
public:
    static constexpr float LERP_ADD_AXIS_TIME_FULL = 1.0f;

    // The mode on the driving screen's root, attached and initialised on first use.
    static ControlModeButton* BuidBind(engine::Node& root);

    void EnableMode(CarPhoneInput* carPhoneInput) override;
    void DisEnableMode() override;
    float SteerAxis() const override { return _steerAxis; }
    bool IsVisble() const { return _isVisble; }

    void OnLeftDown(const engine::PointerEventData&);
    void OnLeftUp(const engine::PointerEventData&);
    void OnRightDown(const engine::PointerEventData&);
    void OnRightUp(const engine::PointerEventData&);
    void FixedUpdate() override;

    // Finds the mode's widgets under the driving screen's root.
    void Init();

private:
    void Subscribe(bool on);

    engine::Ref<PointerHandleEvent> _btnLeftEvent, _btnRightEvent;
    engine::Ref<engine::Node> _steerFather;
    bool _leftBtnIsDown = false;
    bool _rightBtnIsDown = false;
    float _leftSteerAxisAddition = 0;
    float _rightSteerAxisAddition = 0;
    float _steerAxis = 0;
    engine::Ref<CarPhoneInput> _carPhoneInput;
    bool _isVisble = false;
};
