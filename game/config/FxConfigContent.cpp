// FxConfigContent.cpp -- reads the record's columns by position.
#include "game/config/FxConfigContent.h"

void FxConfigContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    Path = Cell(row, 2);
    // Unlike the other flags, only "0" turns looping off; an empty cell loops.
    IsLoop = Cell(row, 3) != "0";
    MaxCount = Int(row, 4);
}
