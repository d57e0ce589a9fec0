// MapIconContent.h -- a map icon: legend text, icon type, image and size (ConfigTable/MapIcon).
#pragma once
#include "game/config/BaseContent.h"
#include "game/config/GameEnums.h"

class MapIconContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "MapIconContent";

    int NameId = 0;
    ::MapIconType MapIconType = static_cast<::MapIconType>(0);
    std::string IconPath;
    engine::Vec3 LocalPosition;
    int Width = 0;
    int Height = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
