// ControlModeLine.cpp -- slider steering with an eased return to centre whose length grows with the deflection.
#include "game/controls/ControlModeLine.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/controls/CarPhoneInput.h"
#include "game/controls/SteerScrollBar.h"
#include "game/core/BuildBind.h"
#include "game/ui/PointerHandleEvent.h"

// Reads a slider's position as the steering axis and moves the slider back to its middle when it
// is not held. The slider's value is the only store of the steering position: the axis is computed
// from it on demand, and the return works by changing it. EnableMode centres and subscribes, the
// press and release handlers switch the return off and on, and FixedUpdate passes on the axis
// before advancing the return.
ControlModeLine* ControlModeLine::BuidBind(engine::Node& root) { return BuildBindOn<ControlModeLine>(root); }

void ControlModeLine::Init() {
    engine::Node& root = *node();
    _steerFather = root.Find("Steering2");
    if (engine::Node* bar = root.Find("Steering2/SteerScrollBar")) {
        _steerScollbar = bar->GetComponent<SteerScrollBar>();
        // The slider component is added when the node lacks one, whereas the pointer events are
        // only looked up; without them Subscribe does nothing.
        if (!_steerScollbar) _steerScollbar = bar->AddComponent<SteerScrollBar>();
        _steerScrollBarEvent = bar->GetComponent<PointerHandleEvent>();
    }
}

float ControlModeLine::SteerAxis() const {
    // A value of 0.75 gives (0.75 - 0.5) * 2 = 0.5, and the middle gives 0, as does a missing
    // slider.
    return _steerScollbar ? (_steerScollbar->value() - STEER_MID_VALUE) * STEER_AXIS_COFF : 0.0f;
}

void ControlModeLine::EnableMode(CarPhoneInput* carPhoneInput) {
    _carPhoneInput = carPhoneInput;
    if (_steerFather) _steerFather->SetActive(true);
    Subscribe(true);
    // Centred before StartRecoverySteer, which reads the axis to set its duration.
    if (_steerScollbar) _steerScollbar->SetValue(STEER_MID_VALUE);
    StartRecoverySteer();
    _isVisble = true;
}

void ControlModeLine::DisEnableMode() {
    if (_steerFather) _steerFather->SetActive(false);
    Subscribe(false);
    _isVisble = false;
}

// Always unsubscribes first, so a second enable never subscribes twice.
void ControlModeLine::Subscribe(bool on) {
    if (!_steerScrollBarEvent) return;
    _steerScrollBarEvent->OnDown.Unbind(this, &ControlModeLine::OnSteerDown);
    _steerScrollBarEvent->OnUp.Unbind(this, &ControlModeLine::OnSteerUp);
    if (!on) return;
    _steerScrollBarEvent->OnDown.Bind(this, &ControlModeLine::OnSteerDown);
    _steerScrollBarEvent->OnUp.Bind(this, &ControlModeLine::OnSteerUp);
}

void ControlModeLine::OnSteerDown(const engine::PointerEventData&) { _isRecoverSteerWheel = false; }

void ControlModeLine::OnSteerUp(const engine::PointerEventData&) { StartRecoverySteer(); }

void ControlModeLine::StartRecoverySteer() {
    _isRecoverSteerWheel = true;
    // A release at value 0.75 has axis 0.5 and takes 0.5 * 3 + 1 = 2.5 s. The base of 1 s keeps
    // the later division away from zero.
    _aimRecoverySteerTime = std::fabs(SteerAxis()) * RECOVERY_STEER_TIME_VARIABLE + RECOVERY_STEER_TIME_BASE;
    _steerRecovryLerpTime = 0;
}

void ControlModeLine::FixedUpdate() {
    if (!_isVisble) return;
    if (_carPhoneInput) _carPhoneInput->SteerAxis = SteerAxis();
    if (_isRecoverSteerWheel && _steerScollbar) {
        _steerRecovryLerpTime += engine::Time::deltaTime();
        float t = engine::Mathf::Clamp01(_steerRecovryLerpTime / _aimRecoverySteerTime);
        // Blends from the slider's present value with a growing t, so each step removes a larger
        // share of what remains and the last one sets the middle exactly.
        _steerScollbar->SetValue(engine::Mathf::Lerp(_steerScollbar->value(), STEER_MID_VALUE, t));
    }
}
