// VehicleContent.h -- a vehicle model: tuning, upgrade costs and garage previews by property level.
#pragma once
#include "game/config/BaseContent.h"
#include "game/config/GameEnums.h"

class VehicleContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "VehicleContent";

    std::string Name;
    std::string PrefabPath;
    std::string TexturePath;
    int Maxlv = 0;
    std::vector<float> TireFirctionList;
    std::vector<float> AntiRollList;
    std::vector<float> DriveForceList;
    std::vector<float> ForceCurveList;
    std::vector<float> BrakeForceList;
    std::vector<float> BrakeForceToMaxSlipList;
    std::vector<float> DruableCoefList;
    float AutoCutDownDurableCoef = 0;
    float TreatmentTimeCoff = 0;
    float FreeMoneySubsidy = 0;
    std::vector<int> PowerUpgradeCostList;
    std::vector<int> ControlUpgradeCostList;
    std::vector<int> DurableUpgradeCostList;
    std::vector<int> PowerPropertyPreviewList;
    std::vector<int> ControlPropertyPreviewList;
    std::vector<int> DurablePropertyPreviewList;
    ::UnlockCondition UnlockCondition = ::UnlockCondition::None;
    std::string UnlockConditionParam;
    int StarDriveAdditionDesId = 0;
    int Price = 0;
    int CameraConfigId = 0;
    std::string DamageInfoPath;
    int RepairCost = 0;
    // Offered by the garage's arrows; a vehicle without it is seen in the garage only as the driven one.
    bool IsGarageBrowse = true;

    void FormatTxtData(const std::vector<std::string>& rowData) override;

    // Per-level lookups; a level outside its list is a configuration error.
    int GetPowerPreviewValue(int powerLv) const;
    int GetControlPreviewValue(int controlLv) const;
    int GetDurablePreviewValue(int durableLv) const;
    int GetPowerUpGradeCost(int powerLv) const;
    int GetControlUpGradeCost(int controlLv) const;
    int GetDurableUpGradeCost(int durableLv) const;
    float GetDriveForceValue(int powerLv) const;
    float GetForceCurveValue(int powerLv) const;
    float GetTireFirctionValue(int controlLv) const;
    float GetAntiRollValue(int controlLv) const;
    float GetBrakeForceValue(int controlLv) const;
    float GetBrakeForceToMaxSlipValue(int controlLv) const;
    float GetTotalDurableCoef(int durableLv) const;

private:
    float TuningAt(const std::vector<float>& list, const char* listName, int level) const;
};
