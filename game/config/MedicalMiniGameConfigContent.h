// MedicalMiniGameConfigContent.h -- the settings of one medical mini-game: length, spot timing, pointer speed, spots (ConfigTable/MedicalMiniGameConfig).
#pragma once
#include "game/config/BaseContent.h"

class MedicalMiniGameConfigContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "MedicalMiniGameConfigContent";

    float ThreatmentTime = 0;
    float DelayMin = 0;
    float DelayMax = 0;
    float PointerRotaSpeed = 0;
    int MinSpotAngle = 0;
    int MaxSpotAngle = 0;
    int SpotMaxCount = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
