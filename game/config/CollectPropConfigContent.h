// CollectPropConfigContent.h -- a spawn area of collectibles: kind, centre and half-width (ConfigTable/CollectPropConfig).
#pragma once
#include "game/config/BaseContent.h"
#include "game/config/GameEnums.h"

class CollectPropConfigContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "CollectPropConfigContent";

    ::CollectPropType CollectPropType = static_cast<::CollectPropType>(0);
    engine::Vec3 Position;
    float Range = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
