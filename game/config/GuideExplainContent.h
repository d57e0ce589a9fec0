// GuideExplainContent.h -- a guide explanation page: picture, text id and the page that follows (ConfigTable/GuideExplain).
#pragma once
#include "game/config/BaseContent.h"

class GuideExplainContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "GuideExplainContent";

    std::string ImagePath;
    int TxtExplainId = 0;
    bool HaveNext = false;
    int NextGuideExplainId = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;

    // The page's text in the current language.
    std::string ExplainTxt() const;
};
