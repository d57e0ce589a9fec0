// VehiclePropertyConfig.h -- the six tuning values of a vehicle at the player's power and control levels.
#pragma once
#include "engine/physics/VehicleController.h"

class VehicleContent;

struct VehiclePropertyConfig {
    // Share of four of the values left to a broken-down vehicle.
    static constexpr float BREAK_DOWN_COEF = 0.5f;

    float TireFirction = 0;
    float AntiRoll = 0;
    float BrakeForce = 0;
    float BrakeForceToMaxSlip = 0;
    float DriveForce = 0;
    float ForceCurve = 0;

    // Control level picks the grip, anti-roll and brake values; power level the drive force and its curve.
    VehiclePropertyConfig(const VehicleContent& content, int powerLv, int controlLv);

    engine::VehicleTuning NormalTuning() const;
    // Tyre friction, drive force, its curve and brake force halved; anti-roll and brake-to-slip kept.
    engine::VehicleTuning BreakDownTuning() const;
    void ApplyNormal(engine::VehicleController& vehicle) const { vehicle.SetTuning(NormalTuning()); }
    void ApplyBreakDown(engine::VehicleController& vehicle) const { vehicle.SetTuning(BreakDownTuning()); }
};
