// MapIconContent.cpp -- reads the record's columns by position.
#include "game/config/MapIconContent.h"

// Fills one record from columns 0 and 2 to 7; column 1 is not read, so the indexes skip it.
void MapIconContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    NameId = Int(row, 2);
    MapIconType = static_cast<::MapIconType>(Int(row, 3));
    IconPath = Cell(row, 4);
    LocalPosition = Vector3(row, 5);
    Width = Int(row, 6);
    Height = Int(row, 7);
}
