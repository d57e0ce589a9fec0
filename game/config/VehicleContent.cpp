// VehicleContent.cpp -- columns 0-28 of ConfigTable/Vehicle and the level lookups with their messages.
#include "game/config/VehicleContent.h"

#include "engine/core/Error.h"

// Loads one vehicle record from its text columns and answers lookups on it by upgrade level.
// FormatTxtData copies columns 0 to 28 into the members by position, so the indices must follow
// the table's column order. The lookups index those lists with a zero-based level and throw
// engine::Error, carrying the record's Id, when the level has no entry. List lengths are not
// compared with Maxlv here, so a short list shows up only when a lookup asks for the missing
// level.
void VehicleContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    Name = Cell(row, 1);
    PrefabPath = Cell(row, 2);
    TexturePath = Cell(row, 3);
    Maxlv = Int(row, 4);
    TireFirctionList = FloatList(row, 5);
    AntiRollList = FloatList(row, 6);
    DriveForceList = FloatList(row, 7);
    ForceCurveList = FloatList(row, 8);
    BrakeForceList = FloatList(row, 9);
    BrakeForceToMaxSlipList = FloatList(row, 10);
    DruableCoefList = FloatList(row, 11);
    AutoCutDownDurableCoef = Float(row, 12);
    TreatmentTimeCoff = Float(row, 13);
    FreeMoneySubsidy = Float(row, 14);
    PowerUpgradeCostList = IntList(row, 15);
    ControlUpgradeCostList = IntList(row, 16);
    DurableUpgradeCostList = IntList(row, 17);
    PowerPropertyPreviewList = IntList(row, 18);
    ControlPropertyPreviewList = IntList(row, 19);
    DurablePropertyPreviewList = IntList(row, 20);
    // The cell holds the enumerator's number and is cast without a range check, so renumbering
    // UnlockCondition changes what existing rows mean.
    UnlockCondition = static_cast<::UnlockCondition>(Int(row, 21));
    UnlockConditionParam = Cell(row, 22);
    StarDriveAdditionDesId = Int(row, 23);
    Price = Int(row, 24);
    CameraConfigId = Int(row, 25);
    DamageInfoPath = Cell(row, 26);
    RepairCost = Int(row, 27);
    IsGarageBrowse = Bool(row, 28);
}

namespace {
// Valid levels run from 0 to size - 1: a list of three accepts 0, 1 and 2, and an empty list
// accepts none.
bool outside(size_t size, int level) { return level < 0 || static_cast<size_t>(level) >= size; }
}  // namespace

int VehicleContent::GetPowerPreviewValue(int powerLv) const {
    // Must come before the indexing, since operator[] on a vector does no bounds check.
    if (outside(PowerPropertyPreviewList.size(), powerLv))
        throw engine::Error("Power属性列表大小不足等级数量！Vehicle配置表ID：" + std::to_string(Id));
    return PowerPropertyPreviewList[powerLv];
}
int VehicleContent::GetControlPreviewValue(int controlLv) const {
    if (outside(ControlPropertyPreviewList.size(), controlLv))
        throw engine::Error("Control属性列表大小不足等级数量！Vehicle配置表ID：" + std::to_string(Id));
    return ControlPropertyPreviewList[controlLv];
}
int VehicleContent::GetDurablePreviewValue(int durableLv) const {
    if (outside(DurablePropertyPreviewList.size(), durableLv))
        throw engine::Error("Durable属性列表大小不足等级数量！Vehicle配置表ID：" + std::to_string(Id));
    return DurablePropertyPreviewList[durableLv];
}
// The level is the index exactly as passed, with no offset towards a next level.
int VehicleContent::GetPowerUpGradeCost(int powerLv) const {
    if (outside(PowerUpgradeCostList.size(), powerLv))
        throw engine::Error("Power升级消耗列表大小不足等级数量！Vehicle配置表ID：" + std::to_string(Id) + "index:" +
                            std::to_string(powerLv));
    return PowerUpgradeCostList[powerLv];
}
int VehicleContent::GetControlUpGradeCost(int controlLv) const {
    if (outside(ControlUpgradeCostList.size(), controlLv))
        throw engine::Error("Control升级消耗列表大小不足等级数量！Vehicle配置表ID：" + std::to_string(Id));
    return ControlUpgradeCostList[controlLv];
}
int VehicleContent::GetDurableUpGradeCost(int durableLv) const {
    if (outside(DurableUpgradeCostList.size(), durableLv))
        throw engine::Error("Durable升级消耗列表大小不足等级数量！Vehicle配置表ID：" + std::to_string(Id));
    return DurableUpgradeCostList[durableLv];
}

// Shared by the float lookups. listName only feeds the error text and nothing ties it to list, so
// callers must pass a matching pair. With three entries, level 2 returns the last one and level 3
// throws with Index:3.
float VehicleContent::TuningAt(const std::vector<float>& list, const char* listName, int level) const {
    if (outside(list.size(), level))
        throw engine::Error("索引超出范围！ VehicleContent Id: " + std::to_string(Id) + listName + "不存在Index:" +
                            std::to_string(level));
    return list[level];
}
float VehicleContent::GetDriveForceValue(int powerLv) const { return TuningAt(DriveForceList, "DriveForceList", powerLv); }
float VehicleContent::GetForceCurveValue(int powerLv) const { return TuningAt(ForceCurveList, "ForceCurveList", powerLv); }
// The control level also selects the anti-roll, brake force and brake slip values, so all four
// lists need an entry for it.
float VehicleContent::GetTireFirctionValue(int controlLv) const {
    return TuningAt(TireFirctionList, "TireFirctionList", controlLv);
}
float VehicleContent::GetAntiRollValue(int controlLv) const { return TuningAt(AntiRollList, "AntiRollList", controlLv); }
float VehicleContent::GetBrakeForceValue(int controlLv) const {
    return TuningAt(BrakeForceList, "BrakeForceList", controlLv);
}
float VehicleContent::GetBrakeForceToMaxSlipValue(int controlLv) const {
    return TuningAt(BrakeForceToMaxSlipList, "BrakeForceToMaxSlipList", controlLv);
}
float VehicleContent::GetTotalDurableCoef(int durableLv) const {
    return TuningAt(DruableCoefList, "DruableCoefList", durableLv);
}
