// GuideExplainContent.cpp -- reads the columns; the text comes from the language table.
#include "game/config/GuideExplainContent.h"

#include "game/config/LanguageManager.h"

void GuideExplainContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    ImagePath = Cell(row, 2);
    TxtExplainId = Int(row, 3);
    HaveNext = Bool(row, 4);
    NextGuideExplainId = Int(row, 5);
}

std::string GuideExplainContent::ExplainTxt() const { return LanguageManager::Instance().GetValue(TxtExplainId); }
