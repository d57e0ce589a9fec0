// PatientPosContent.cpp -- reads the record's columns by position.
#include "game/config/PatientPosContent.h"

void PatientPosContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    Pos = Vector3(row, 2);
    AnnulusRange = Int(row, 3);
}
