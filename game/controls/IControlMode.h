// IControlMode.h -- a steering mode of the driving screen: enabled with the input it steers, then disabled.
#pragma once

class CarPhoneInput;

class IControlMode {
public:
    virtual ~IControlMode() = default;
    virtual void EnableMode(CarPhoneInput* carPhoneInput) = 0;
    virtual void DisEnableMode() = 0;
    virtual float SteerAxis() const = 0;
};
