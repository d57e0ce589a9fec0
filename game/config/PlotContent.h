// PlotContent.h -- a story page: speaker title, name and line text ids, and the page that follows (ConfigTable/Polt).
#pragma once
#include "game/config/BaseContent.h"

class PlotContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "PlotContent";

    int PrefixId = 0;
    int NameId = 0;
    int PlotDesId = 0;
    bool HaveNextPlot = false;
    int NextPlotId = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;

    // The texts of the three ids in the current language.
    std::string Prefix() const;
    std::string Name() const;
    std::string PlotDes() const;
};
