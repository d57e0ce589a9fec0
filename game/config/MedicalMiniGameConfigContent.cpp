// MedicalMiniGameConfigContent.cpp -- reads the record's columns by position.
#include "game/config/MedicalMiniGameConfigContent.h"

// Fills one record from columns 0 to 7 in order. The times and the pointer speed may have
// decimals; the angles and the count are integers.
void MedicalMiniGameConfigContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    ThreatmentTime = Float(row, 1);
    DelayMin = Float(row, 2);
    DelayMax = Float(row, 3);
    PointerRotaSpeed = Float(row, 4);
    MinSpotAngle = Int(row, 5);
    MaxSpotAngle = Int(row, 6);
    SpotMaxCount = Int(row, 7);
}
