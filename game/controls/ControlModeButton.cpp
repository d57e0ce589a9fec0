// ControlModeButton.cpp -- button steering: a small step on press, linear build-up while held, eased return.
#include "game/controls/ControlModeButton.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/controls/CarPhoneInput.h"
#include "game/core/BuildBind.h"
#include "game/ui/PointerHandleEvent.h"

// Turns presses on two screen buttons into a steering axis from -1 (left) to 1 (right). EnableMode
// shows the widgets, subscribes the pointer handlers and clears old state; the handlers then only
// set flags and reset timers. FixedUpdate derives the axis from them and writes it to the bound
// CarPhoneInput until DisEnableMode stops it.
ControlModeButton* ControlModeButton::BuidBind(engine::Node& root) { return BuildBindOn<ControlModeButton>(root); }

// A path that finds nothing leaves its reference unset, which the other methods test for.
void ControlModeButton::Init() {
    engine::Node& root = *node();
    _steerFather = root.Find("Steering3");
    if (engine::Node* n = root.Find("Steering3/BtnLeft")) _btnLeftEvent = n->GetComponent<PointerHandleEvent>();
    if (engine::Node* n = root.Find("Steering3/BtnRight")) _btnRightEvent = n->GetComponent<PointerHandleEvent>();
}

// Always unsubscribes first, so a second enable never subscribes twice.
void ControlModeButton::Subscribe(bool on) {
    if (_btnLeftEvent) {
        _btnLeftEvent->OnDown.Unbind(this, &ControlModeButton::OnLeftDown);
        _btnLeftEvent->OnUp.Unbind(this, &ControlModeButton::OnLeftUp);
        if (on) {
            _btnLeftEvent->OnDown.Bind(this, &ControlModeButton::OnLeftDown);
            _btnLeftEvent->OnUp.Bind(this, &ControlModeButton::OnLeftUp);
        }
    }
    if (_btnRightEvent) {
        _btnRightEvent->OnDown.Unbind(this, &ControlModeButton::OnRightDown);
        _btnRightEvent->OnUp.Unbind(this, &ControlModeButton::OnRightUp);
        if (on) {
            _btnRightEvent->OnDown.Bind(this, &ControlModeButton::OnRightDown);
            _btnRightEvent->OnUp.Bind(this, &ControlModeButton::OnRightUp);
        }
    }
}

void ControlModeButton::EnableMode(CarPhoneInput* carPhoneInput) {
    _carPhoneInput = carPhoneInput;
    if (_steerFather) _steerFather->SetActive(true);
    Subscribe(true);
    _steerAxis = 0;
    // DisEnableMode unsubscribes, so a release after it goes unseen; clearing the flags keeps such
    // a press from steering on.
    _leftBtnIsDown = _rightBtnIsDown = false;
    _leftSteerAxisAddition = _rightSteerAxisAddition = 0;
    _isVisble = true;
}

void ControlModeButton::DisEnableMode() {
    if (_steerFather) _steerFather->SetActive(false);
    Subscribe(false);
    _isVisble = false;
}

void ControlModeButton::OnLeftDown(const engine::PointerEventData&) {
    // The latest press wins: at most one flag is set, even with both buttons held.
    _rightBtnIsDown = false;
    _leftSteerAxisAddition = _rightSteerAxisAddition = 0;
    _steerAxis = 0;
    _leftBtnIsDown = true;
}

void ControlModeButton::OnRightDown(const engine::PointerEventData&) {
    _leftBtnIsDown = false;
    _leftSteerAxisAddition = _rightSteerAxisAddition = 0;
    _steerAxis = 0;
    _rightBtnIsDown = true;
}

void ControlModeButton::OnLeftUp(const engine::PointerEventData&) {
    // Clears only its own side, so a late left release does not stop a right press that replaced
    // it. The axis is left for FixedUpdate to ease back.
    _leftBtnIsDown = false;
    _leftSteerAxisAddition = 0;
}

void ControlModeButton::OnRightUp(const engine::PointerEventData&) {
    _rightBtnIsDown = false;
    _rightSteerAxisAddition = 0;
}

void ControlModeButton::FixedUpdate() {
    // The tilt mode writes the same SteerAxis field, so a hidden mode must not.
    if (!_isVisble) return;
    const float dt = engine::Time::deltaTime();
    if (_leftBtnIsDown) _leftSteerAxisAddition += dt;
    if (_rightBtnIsDown) _rightSteerAxisAddition += dt;
    if (_leftBtnIsDown || _rightBtnIsDown) {
        const float held = (_rightSteerAxisAddition - _leftSteerAxisAddition) / LERP_ADD_AXIS_TIME_FULL;
        const float side = _rightBtnIsDown ? 1.0f : -1.0f;
        // Left held for 0.5 s gives -0.5 - 0.08 = -0.58; the clamp takes hold after 0.92 s.
        _steerAxis = std::clamp(held + side * TAP_AXIS, -1.0f, 1.0f);
    } else {
        const float back = RECOVER_AXIS_SPEED * dt;
        // Stopping at zero prevents swinging to the other side: 0.05 with a step of 0.08 becomes
        // 0, not -0.03.
        _steerAxis = _steerAxis > 0 ? std::max(_steerAxis - back, 0.0f) : std::min(_steerAxis + back, 0.0f);
    }
    if (_carPhoneInput) _carPhoneInput->SteerAxis = _steerAxis;
}
