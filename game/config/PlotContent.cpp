// PlotContent.cpp -- reads the columns; the texts come from the language table.
#include "game/config/PlotContent.h"

#include "game/config/LanguageManager.h"

// Fills a page from columns 0 and 2 to 6, keeping only the ids of its texts.
void PlotContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    PrefixId = Int(row, 2);
    NameId = Int(row, 3);
    PlotDesId = Int(row, 4);
    HaveNextPlot = Bool(row, 5);
    NextPlotId = Int(row, 6);
}

// The text is looked up on each call, so after a language change the same record returns the new
// language without being read again.
std::string PlotContent::Prefix() const { return LanguageManager::Instance().GetValue(PrefixId); }
std::string PlotContent::Name() const { return LanguageManager::Instance().GetValue(NameId); }
std::string PlotContent::PlotDes() const { return LanguageManager::Instance().GetValue(PlotDesId); }
