// HudKeyboardInput.h -- keyboard and game pad on the driving screen: keys put fingers on the same widgets a
// player's finger uses, so every rule of the screen holds for them.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}
class ControlModeEmulation;

class HudKeyboardInput : public engine::Component {
public:
    // Finger ids of the keys, above any real finger or the mouse.
    static constexpr int FINGER_GAS = 100, FINGER_BRAKE = 101, FINGER_STEER = 102, FINGER_GEAR = 103;
    // Degrees the key-driven finger may swing round the wheel in one frame.
    static constexpr float WHEEL_STEP = 25;

    // The driving screen's panel root.
    void Bind(engine::Node* panel);
    void Update() override;
    // Lifts every key finger (the screen is hidden or the keys are let go).
    void ReleaseAll();

private:
    struct Finger {
        explicit Finger(int fingerId) : id(fingerId) {}
        int id;
        bool down = false;
        engine::Vec2 pos;
        engine::Ref<engine::Node> widget;
    };
    // Puts the finger on the widget's centre (plus offset) when the widget is there to be touched.
    bool Press(Finger& f, engine::Node* widget, engine::Vec2 offset = {});
    void Move(Finger& f, engine::Vec2 pos);
    void Release(Finger& f);
    void Hold(Finger& f, engine::Node* widget, bool held);
    static float SteerAxis();
    void SteerButtons(float axis);
    void SteerSlider(float axis);
    void SteerWheel(float axis);
    void Gears();

    engine::Ref<engine::Node> _panel;
    Finger _gas{FINGER_GAS}, _brake{FINGER_BRAKE}, _steer{FINGER_STEER}, _gear{FINGER_GEAR};
    bool _gearUpNextFrame = false;
};
