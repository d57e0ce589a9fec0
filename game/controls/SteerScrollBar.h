// SteerScrollBar.h -- the steering slider's value (0 left ... 1 right), moved by the finger that holds it.
#pragma once
#include "engine/core/Component.h"

class SteerScrollBar : public engine::Component {
public:
    float value() const { return _value; }
    void SetValue(float v);

private:
    float _value = 0.5f;
};
