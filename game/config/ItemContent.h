// ItemContent.h -- an inventory item: its name text and icon (ConfigTable/Item).
#pragma once
#include "game/config/BaseContent.h"

class ItemContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "ItemContent";

    std::string Des;
    int NameId = 0;
    std::string IconPath;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
