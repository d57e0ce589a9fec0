// ItemContent.cpp -- reads the record's columns by position.
#include "game/config/ItemContent.h"

void ItemContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    Des = Cell(row, 1);
    NameId = Int(row, 2);
    IconPath = Cell(row, 3);
}
