// VehicleInfo.cpp -- derived values through the vehicle record's per-level lookups.
#include "game/save/VehicleInfo.h"

#include <algorithm>

#include "game/config/UtilsTools.h"

// Derives a vehicle's preview values, level gains and upgrade costs from its saved levels. Nothing
// derived is stored: each call looks the vehicle record up by Id, so results follow the current
// levels at once.
const VehicleContent& VehicleInfo::CurVehicleContent() const { return UtilsTools::FindVehicleContent(Id); }
int VehicleInfo::MaxLv() const { return CurVehicleContent().Maxlv; }

int VehicleInfo::CurPowerPreviewValue() const { return CurVehicleContent().GetPowerPreviewValue(PowerLv); }
int VehicleInfo::CurControlPreviewValue() const { return CurVehicleContent().GetControlPreviewValue(ControlLv); }
int VehicleInfo::CurDurablePreviewValue() const { return CurVehicleContent().GetDurablePreviewValue(DurableLv); }

int VehicleInfo::NextPowerLvAddition() const {
    // Checked before the lookup so that PowerLv + 1 is never asked for beyond MaxLv. Below the
    // top, previews of 40 now and 55 next give 15.
    if (PowerIsMaxLv()) return 0;
    auto& c = CurVehicleContent();
    return c.GetPowerPreviewValue(PowerLv + 1) - c.GetPowerPreviewValue(PowerLv);
}
int VehicleInfo::NextControlLvAddition() const {
    if (ControlIsMaxLv()) return 0;
    auto& c = CurVehicleContent();
    return c.GetControlPreviewValue(ControlLv + 1) - c.GetControlPreviewValue(ControlLv);
}
int VehicleInfo::NextDurableLvAddition() const {
    if (DurableIsMaxLv()) return 0;
    auto& c = CurVehicleContent();
    return c.GetDurablePreviewValue(DurableLv + 1) - c.GetDurablePreviewValue(DurableLv);
}

// Costs are looked up by the level to be reached: at PowerLv 2 this asks for level 3.
int VehicleInfo::NextUpGradePowerLvCost() const { return CurVehicleContent().GetPowerUpGradeCost(PowerLv + 1); }
int VehicleInfo::NextUpGradeControlLvCost() const { return CurVehicleContent().GetControlUpGradeCost(ControlLv + 1); }
int VehicleInfo::NextUpGradeDurableLvCost() const { return CurVehicleContent().GetDurableUpGradeCost(DurableLv + 1); }

void VehicleInfo::AddPropertyLv(int value, VehiclePropertyType type) {
    int32_t* level = type == VehiclePropertyType::Power     ? &PowerLv
                     : type == VehiclePropertyType::Control ? &ControlLv
                     : type == VehiclePropertyType::Durable ? &DurableLv
                                                            : nullptr;
    // Only the top is bounded: with MaxLv 5, level 4 plus 3 gives 5.
    if (level) *level = std::min(*level + value, MaxLv());
}
