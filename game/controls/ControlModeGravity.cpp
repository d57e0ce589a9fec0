// ControlModeGravity.cpp -- tilt steering: no dead zone, smoothing or clamping, as on the phone.
#include "game/controls/ControlModeGravity.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "game/controls/CarPhoneInput.h"
#include "game/core/BuildBind.h"

ControlModeGravity* ControlModeGravity::BuildBind(engine::Node& root) { return BuildBindOn<ControlModeGravity>(root); }

void ControlModeGravity::EnableMode(CarPhoneInput* carPhoneInput) {
    _carPhoneInput = carPhoneInput;
    _isVisble = true;
}

void ControlModeGravity::FixedUpdate() {
    if (!_isVisble) return;
    _steerAxis = engine::Input::acceleration().x;
    if (_carPhoneInput) _carPhoneInput->SteerAxis = _steerAxis;
}
