// HudKeyboardInput.cpp -- pedals on the trigger axis, gears on P/D/R and the gear buttons, steering on the
// horizontal axis acting on whichever steering widget is shown.
#include "game/controls/HudKeyboardInput.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/ControlModeEmulation.h"
#include "game/controls/InputAxes.h"
#include "game/vehicle/TransmissionGearSelector.h"

using engine::Input;
using engine::Key;
using engine::Vec2;

namespace {
constexpr float kPressAt = 0.5f;

engine::Node* ShownChild(engine::Node& panel, const char* path) {
    engine::Node* n = panel.Find(path);
    return n && n->activeInHierarchy() ? n : nullptr;
}

TransmissionGearSelector ShownGear(engine::Node& panel) {
    for (auto [path, gear] : {std::pair{"GearSelect/GearD/Select", TransmissionGearSelector::D},
                              std::pair{"GearSelect/GearR/Select", TransmissionGearSelector::R}})
        if (ShownChild(panel, path)) return gear;
    return TransmissionGearSelector::P;
}
}  // namespace

void HudKeyboardInput::Bind(engine::Node* panel) { _panel = panel; }

bool HudKeyboardInput::Press(Finger& f, engine::Node* widget, Vec2 offset) {
    auto* rt = widget ? engine::RectTransform::Of(widget) : nullptr;
    if (!rt) return false;
    const Vec2 at = rt->ScreenCenter() + offset;
    engine::Node* top = engine::EventSystem::RaycastTop(at);
    if (!top || !top->IsChildOf(widget)) return false;  // hidden or covered: a finger could not press it either
    Input::FeedTouchDown(f.id, at);
    f.down = true;
    f.pos = at;
    f.widget = widget;
    return true;
}

void HudKeyboardInput::Move(Finger& f, Vec2 pos) {
    if (!f.down || pos == f.pos) return;
    Input::FeedTouchMove(f.id, pos);
    f.pos = pos;
}

void HudKeyboardInput::Release(Finger& f) {
    if (!f.down) return;
    Input::FeedTouchUp(f.id, f.pos);
    f.down = false;
    f.widget = nullptr;
}

void HudKeyboardInput::Hold(Finger& f, engine::Node* widget, bool held) {
    if (held && f.down && f.widget != widget) Release(f);
    if (held && !f.down) Press(f, widget);
    if (!held) Release(f);
}

void HudKeyboardInput::ReleaseAll() {
    for (Finger* f : {&_gas, &_brake, &_steer, &_gear}) Release(*f);
}

void HudKeyboardInput::Update() {
    if (!_panel) return;
    engine::Node& panel = *_panel;
    // Forwards on the trigger axis is gas (W, Up, right trigger); backwards is brake (S, Down, left trigger).
    const float lrt = Input::GetAxis(InputAxes::LRT);
    Hold(_gas, panel.Find("BtnGas"), lrt > kPressAt);
    Hold(_brake, panel.Find("BtnBrake"), lrt < -kPressAt);
    const float steer = SteerAxis();
    if (ShownChild(panel, "Steering3")) SteerButtons(steer);
    else if (ShownChild(panel, "Steering2")) SteerSlider(steer);
    else if (ShownChild(panel, "Steering1")) SteerWheel(steer);
    else Release(_steer);
    Gears();
}

float HudKeyboardInput::SteerAxis() {
    // D selects the drive gear here, so the keyboard steers with the arrow keys only; the pad's stick as it is.
    const bool left = Input::GetKey(Key::Left), right = Input::GetKey(Key::Right);
    if (left || right) return (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    if (Input::GetKey(Key::A) || Input::GetKey(Key::D)) return 0;
    return Input::GetAxis(InputAxes::Horizontal);
}

void HudKeyboardInput::SteerButtons(float axis) {
    engine::Node* want = nullptr;
    if (axis < -kPressAt) want = _panel->Find("Steering3/BtnLeft");
    if (axis > kPressAt) want = _panel->Find("Steering3/BtnRight");
    Hold(_steer, want, want != nullptr);
}

void HudKeyboardInput::SteerSlider(float axis) {
    engine::Node* bar = _panel->Find("Steering2/SteerScrollBar");
    if (std::fabs(axis) < 0.05f) return Release(_steer);
    if (!_steer.down && !Press(_steer, bar)) return;
    auto* rt = engine::RectTransform::Of(bar);
    // The finger slides from the centre towards the end the stick points at.
    const Vec2 centre = rt->ScreenCenter();
    Vec2 corners[4];
    rt->GetScreenCorners(corners);
    const float halfWidth = (corners[2].x - corners[0].x) * 0.5f;
    Move(_steer, {centre.x + axis * halfWidth, centre.y});
}

void HudKeyboardInput::SteerWheel(float axis) {
    engine::Node* wheel = _panel->Find("Steering1/ImgSteering");
    auto* mode = _panel->GetComponent<ControlModeEmulation>();
    if (std::fabs(axis) < 0.05f || !mode) return Release(_steer);
    if (!_steer.down) {
        // Taken from the wheel's size on screen when pressing: the wheel turns, so its corners move afterwards.
        auto* rt = engine::RectTransform::Of(wheel);
        Vec2 corners[4];
        rt->GetScreenCorners(corners);
        const float height = Vec2::Distance(corners[0], corners[1]);
        if (!Press(_steer, wheel, {0, height * 0.35f})) return;
    }
    // Swing the finger round the centre towards the angle the stick asks for, a bounded step per frame.
    const float want = axis * ControlModeEmulation::MAX_STEER_ANGLE;
    const float step = std::clamp(want - mode->SteerAngle, -WHEEL_STEP, WHEEL_STEP);
    if (std::fabs(step) < 0.5f) return;
    const Vec2 c = mode->SteerCenterPos;
    const Vec2 v = _steer.pos - c;
    const float radius = v.Length();
    const float a = std::atan2(v.y, v.x) - step * engine::kDeg2Rad;  // clockwise on screen turns right
    Move(_steer, {c.x + std::cos(a) * radius, c.y + std::sin(a) * radius});
}

void HudKeyboardInput::Gears() {
    // A tap is a finger down for one frame.
    if (_gearUpNextFrame) {
        Release(_gear);
        _gearUpNextFrame = false;
        return;
    }
    const TransmissionGearSelector cur = ShownGear(*_panel);
    const char* target = nullptr;
    if (Input::GetKeyDown(Key::P)) target = "GearSelect/GearP";
    if (Input::GetKeyDown(Key::D)) target = "GearSelect/GearD";
    if (Input::GetKeyDown(Key::R)) target = "GearSelect/GearR";
    if (Input::GetButtonDown(InputAxes::UpGear))
        target = cur == TransmissionGearSelector::P ? "GearSelect/GearD" : cur == TransmissionGearSelector::R ? "GearSelect/GearP" : nullptr;
    if (Input::GetButtonDown(InputAxes::DownGear))
        target = cur == TransmissionGearSelector::P ? "GearSelect/GearR" : cur == TransmissionGearSelector::D ? "GearSelect/GearP" : nullptr;
    if (target && Press(_gear, _panel->Find(target))) _gearUpNextFrame = true;
}
