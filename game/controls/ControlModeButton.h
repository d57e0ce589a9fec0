// ControlModeButton.h -- steering with a left and a right button: a tap gives a small correction, holding one
// moves on to full lock in a second, and letting go eases back to centre.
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
    // Steering a press gives at once, so that the shortest tap still corrects the line a little.
    static constexpr float TAP_AXIS = 0.08f;
    // Rate (full lock per second) at which the steering returns to centre after a release: quick, but without
    // the jolt of a snap, and never past the centre.
    static constexpr float RECOVER_AXIS_SPEED = 4.0f;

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
