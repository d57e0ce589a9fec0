// ControlModeGravity.h -- steering by tilting the device: the sensor's x reading, passed on as it is.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/controls/IControlMode.h"

namespace engine {
class Node;
}

class ControlModeGravity : public engine::Component, public IControlMode {
public:
    static ControlModeGravity* BuildBind(engine::Node& root);

    // No widget to find: a new tilt mode is only marked not visible.
    void Init() { _isVisble = false; }
    void EnableMode(CarPhoneInput* carPhoneInput) override;
    void DisEnableMode() override { _isVisble = false; }
    float SteerAxis() const override { return _steerAxis; }
    bool IsVisble() const { return _isVisble; }
    void FixedUpdate() override;

private:
    float _steerAxis = 0;
    engine::Ref<CarPhoneInput> _carPhoneInput;
    bool _isVisble = false;
};
