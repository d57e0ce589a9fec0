// VehicleInputs.h -- the four inputs an input component writes into the vehicle physics each step.
#pragma once

struct VehicleInputs {
    float steer = 0;
    float throttle = 0;  // negative drives backwards
    float brake = 0;
    float handBrake = 0;
};
