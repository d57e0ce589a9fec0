// VehiclePropertyConfig.cpp -- per-level lookups into the vehicle record and the two tunings made of them.
#include "game/vehicle/VehiclePropertyConfig.h"

#include "game/config/VehicleContent.h"

// Resolves a vehicle's config record at two upgrade levels into plain values, then packs them into
// a tuning for the physics controller. The lookups happen once, here, so a later level change
// needs a new object.
VehiclePropertyConfig::VehiclePropertyConfig(const VehicleContent& content, int powerLv, int controlLv)
    : TireFirction(content.GetTireFirctionValue(controlLv)),
      AntiRoll(content.GetAntiRollValue(controlLv)),
      BrakeForce(content.GetBrakeForceValue(controlLv)),
      BrakeForceToMaxSlip(content.GetBrakeForceToMaxSlipValue(controlLv)),
      DriveForce(content.GetDriveForceValue(powerLv)),
      ForceCurve(content.GetForceCurveValue(powerLv)) {}

engine::VehicleTuning VehiclePropertyConfig::NormalTuning() const {
    engine::VehicleTuning t;
    t.tireFriction = TireFirction;
    t.antiRoll = AntiRoll;
    t.maxDriveForce = DriveForce;
    t.forceCurve = ForceCurve;
    t.maxBrakeForce = BrakeForce;
    t.brakeForceToMaxSlip = BrakeForceToMaxSlip;
    return t;
}

// Starts from the normal tuning and scales a copy, so the stored values stay intact: a drive force
// of 3000 becomes 1500, while an anti-roll of 3000 stays 3000.
engine::VehicleTuning VehiclePropertyConfig::BreakDownTuning() const {
    engine::VehicleTuning t = NormalTuning();
    t.tireFriction *= BREAK_DOWN_COEF;
    t.maxDriveForce *= BREAK_DOWN_COEF;
    t.forceCurve *= BREAK_DOWN_COEF;
    t.maxBrakeForce *= BREAK_DOWN_COEF;
    return t;
}
