// CollectPropConfigContent.cpp -- reads the record's columns by position.
#include "game/config/CollectPropConfigContent.h"

void CollectPropConfigContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    CollectPropType = static_cast<::CollectPropType>(Int(row, 1));
    Position = Vector3(row, 2);
    Range = Float(row, 3);
}
