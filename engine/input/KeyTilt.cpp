// KeyTilt.cpp -- the tilt angle follows the Z / X keys and turns into an acceleration reading.
#include "engine/input/KeyTilt.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
const bool kRegistered = [] {
    Application::AddSystem(Phase::Input, 5, "key tilt", [] { KeyTilt::Tick(Time::unscaledDeltaTime()); });
    Application::AddResetHook([] { KeyTilt::Reset(); });
    return true;
}();
}  // namespace

void KeyTilt::Tick(float dt) {
    if (sensorActive_) return;
    float target = 0;
    if (Input::GetKey(Key::Z)) target -= kMaxAngle;
    if (Input::GetKey(Key::X)) target += kMaxAngle;
    if (target == 0 && angle_ == 0) return;  // level and untouched: scripted readings stay as fed
    angle_ = Mathf::MoveTowards(angle_, target, kDegreesPerSecond * dt);
    // A flat device reads (0, 0, -1); rolled right, gravity leans towards +x.
    float a = angle_ * kDeg2Rad;
    Input::FeedAcceleration({std::sin(a), 0, -std::cos(a)});
}

void KeyTilt::Reset() {
    sensorActive_ = false;
    angle_ = 0;
}

}  // namespace engine
