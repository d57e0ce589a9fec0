// FxConfigContent.h -- an effect: its resource, whether it loops and how many instances are kept (ConfigTable/FxConfig).
#pragma once
#include "game/config/BaseContent.h"

class FxConfigContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "FxConfigContent";

    std::string Path;
    bool IsLoop = true;
    int MaxCount = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
