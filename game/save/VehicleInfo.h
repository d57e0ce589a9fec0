// VehicleInfo.h -- the saved state of one vehicle: levels, ownership and wear, with values derived from its record.
#pragma once
#include <cstdint>

#include "game/config/GameEnums.h"

class VehicleContent;

class VehicleInfo {
public:
    int32_t Id = 0;
    int32_t PowerLv = 0;
    int32_t ControlLv = 0;
    int32_t DurableLv = 0;
    bool IsUnlock = false;
    bool IsOwn = false;
    float CurDurableCoef = 0;
    bool IsLowDurableWarn = false;

    bool operator==(const VehicleInfo&) const = default;

    const VehicleContent& CurVehicleContent() const;
    int MaxLv() const;
    bool PowerIsMaxLv() const { return PowerLv >= MaxLv(); }
    bool ControlIsMaxLv() const { return ControlLv >= MaxLv(); }
    bool DurableIsMaxLv() const { return DurableLv >= MaxLv(); }
    int CurPowerPreviewValue() const;
    int CurControlPreviewValue() const;
    int CurDurablePreviewValue() const;
    // 0 at the top level; else the preview gain of the next level.
    int NextPowerLvAddition() const;
    int NextControlLvAddition() const;
    int NextDurableLvAddition() const;
    int NextUpGradePowerLvCost() const;
    int NextUpGradeControlLvCost() const;
    int NextUpGradeDurableLvCost() const;
    // Raises one property's level, capped at MaxLv; another type changes nothing.
    void AddPropertyLv(int value, VehiclePropertyType type);
};
