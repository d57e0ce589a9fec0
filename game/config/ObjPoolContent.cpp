// ObjPoolContent.cpp -- reads the record's columns by position.
#include "game/config/ObjPoolContent.h"

void ObjPoolContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    Path = Cell(row, 2);
    MinSize = Int(row, 3);
    SelfCheckDelay = Int(row, 4);
}
