// ObjPoolContent.h -- a pool's resource and sizes (loaded; the pools are configured in code) (ConfigTable/ObjPool).
#pragma once
#include "game/config/BaseContent.h"

class ObjPoolContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "ObjPoolContent";

    std::string Path;
    int MinSize = 0;
    int SelfCheckDelay = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
