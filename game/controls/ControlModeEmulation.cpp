// ControlModeEmulation.cpp -- the wheel follows the finger's angular motion and springs back when released.
#include "game/controls/ControlModeEmulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/CarPhoneInput.h"
#include "game/core/BuildBind.h"
#include "game/ui/PointerHandleEvent.h"

namespace {
// Unsigned angle in degrees between two screen vectors; 0 when either has no length.
float UnsignedAngle(engine::Vec2 a, engine::Vec2 b) {
    float len = a.Length() * b.Length();
    // Avoids dividing by zero when the finger is exactly on the wheel's centre.
    if (len < 1e-12f) return 0;
    // Rounding can push the quotient slightly past 1, where acos would return NaN and spoil the
    // accumulated angle, hence the clamp.
    return std::acos(std::clamp(engine::Vec2::Dot(a, b) / len, -1.0f, 1.0f)) * engine::kRad2Deg;
}
}  // namespace

ControlModeEmulation* ControlModeEmulation::BuildBind(engine::Node& root) { return BuildBindOn<ControlModeEmulation>(root); }

void ControlModeEmulation::Init() {
    engine::Node& root = *node();
    _steerFather = root.Find("Steering1");
    _steerTran = root.Find("Steering1/ImgSteering");
    if (_steerTran) _btnSteerHandleEvent = _steerTran->GetComponent<PointerHandleEvent>();
}

// Always unsubscribes first, so a second enable never subscribes twice.
void ControlModeEmulation::Subscribe(bool on) {
    if (!_btnSteerHandleEvent) return;
    _btnSteerHandleEvent->OnDown.Unbind(this, &ControlModeEmulation::OnSteerDown);
    _btnSteerHandleEvent->OnUp.Unbind(this, &ControlModeEmulation::OnSteerUp);
    if (!on) return;
    _btnSteerHandleEvent->OnDown.Bind(this, &ControlModeEmulation::OnSteerDown);
    _btnSteerHandleEvent->OnUp.Bind(this, &ControlModeEmulation::OnSteerUp);
}

void ControlModeEmulation::EnableMode(CarPhoneInput* carPhoneInput) {
    _carPhoneInput = carPhoneInput;
    if (_steerFather) _steerFather->SetActive(true);
    Subscribe(true);
    // The wheel's centre in screen pixels, as the UI camera shows it.
    if (auto* rt = _steerTran ? engine::RectTransform::Of(_steerTran.get()) : nullptr) SteerCenterPos = rt->ScreenCenter();
    // Must come before StartRecoverySteer, which derives its duration from the angle; at zero it
    // is just the base of 2 s.
    SteerAngle = 0;
    StartRecoverySteer();
    _isOn = false;
    _isVisble = true;
}

void ControlModeEmulation::DisEnableMode() {
    if (_steerFather) _steerFather->SetActive(false);
    Subscribe(false);
    _isVisble = false;
}

void ControlModeEmulation::OnSteerDown(const engine::PointerEventData& e) {
    _isOn = true;
    // The event is matched to a touch by position to learn its finger id, so FixedUpdate can
    // follow that finger and ignore others, such as one on a pedal.
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.position == e.position) {
            TouchFingerId = t.fingerId;
            LastTouchDir = t.position - SteerCenterPos;
            break;
        }
    }
    // Stops the spring-back, which would otherwise pull against the finger.
    _isRecoverSteerWheel = false;
}

void ControlModeEmulation::OnSteerUp(const engine::PointerEventData&) {
    _isOn = false;
    StartRecoverySteer();
}

void ControlModeEmulation::StartRecoverySteer() {
    _isRecoverSteerWheel = true;
    _steerRecovryLerpTime = 0;
    // The further the wheel is turned, the longer the return: 235 degrees gives 0.5 * 5 + 2 = 4.5
    // s, full lock 7 s. The base also keeps the divisor in FixedUpdate above zero.
    _aimRecoverySteerTime = std::fabs(SteerAngle / MAX_STEER_ANGLE) * RECOVERY_STEER_TIME_VARIABLE + RECOVERY_STEER_TIME_BASE;
}

void ControlModeEmulation::FixedUpdate() {
    if (!_isVisble) return;
    // SteerAngle is positive to the right, while a positive z rotation turns counter-clockwise, so
    // the sign is flipped.
    if (_steerTran) _steerTran->SetLocalEulerAngles({0, 0, -SteerAngle});
    // Written before the touch is read, so the input receives the angle left by the previous step.
    if (_carPhoneInput) _carPhoneInput->SteerAxis = SteerAngle / MAX_STEER_ANGLE;
    if (_isOn) {
        for (const engine::Touch& t : engine::Input::touches()) {
            if (t.fingerId != TouchFingerId) continue;
            engine::Vec2 v = t.position - SteerCenterPos;
            // The motion is summed in small steps, since a single absolute angle could not tell
            // 470 degrees from 110. The unsigned angle gives the size and the cross product's sign
            // the direction: from (0, 100) to (100, 0), z is -10000 and 90 degrees are added.
            float a = UnsignedAngle(LastTouchDir, v);
            float z = LastTouchDir.x * v.y - LastTouchDir.y * v.x;
            SteerAngle += z < 0 ? a : -a;  // clockwise on screen turns right
            SteerAngle = std::clamp(SteerAngle, -MAX_STEER_ANGLE, MAX_STEER_ANGLE);
            // Updated even when the angle is held at its limit, so turning back takes effect at
            // once instead of first unwinding the excess.
            LastTouchDir = v;
        }
    }
    if (_isRecoverSteerWheel) {
        _steerRecovryLerpTime += engine::Time::deltaTime();
        float t = engine::Mathf::Clamp01(_steerRecovryLerpTime / _aimRecoverySteerTime);
        // Starts from the current angle, not the one at release, so the shrinking compounds and
        // most of the return happens early; t reaches 1 at the end and lands exactly on 0.
        SteerAngle = engine::Mathf::Lerp(SteerAngle, 0, t);
    }
}
