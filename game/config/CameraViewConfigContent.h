// CameraViewConfigContent.h -- a driving camera view: distances, heights and follow speeds (ConfigTable/CameraConfig).
#pragma once
#include "game/config/BaseContent.h"

// Plain values for one camera view, all 0 until FormatTxtData fills them from a row; a vehicle
// selects its view by storing this record's Id in CameraConfigId.
class CameraViewConfigContent : public BaseContent {
public:
    // FindContent puts this name in its missing-id error.
    static constexpr const char* kTypeName = "CameraViewConfigContent";

    float DefaultDistance = 0;
    float DefaultHeight = 0;
    float DefaultViewPointRotaOffset = 0;
    float FollowRotaLerpSpeed = 0;
    float ViewVerticalRotaLerpSpeed = 0;
    float FollowMoveLerpSpeed = 0;
    float MaxHeight = 0;
    float MinDistance = 0;
    float ExtremeDistance = 0;
    float ExtremeHeight = 0;
    float ExtremeViewPointRotaOffset = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
