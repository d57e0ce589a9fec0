// CameraViewConfigContent.cpp -- reads the record's columns by position.
#include "game/config/CameraViewConfigContent.h"

// Fills the record from fixed column positions, passing over column 1, so a row needs at least 13
// cells and moving a table column means changing the index here.
void CameraViewConfigContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    DefaultDistance = Float(row, 2);
    DefaultHeight = Float(row, 3);
    DefaultViewPointRotaOffset = Float(row, 4);
    FollowRotaLerpSpeed = Float(row, 5);
    ViewVerticalRotaLerpSpeed = Float(row, 6);
    FollowMoveLerpSpeed = Float(row, 7);
    MaxHeight = Float(row, 8);
    MinDistance = Float(row, 9);
    ExtremeDistance = Float(row, 10);
    ExtremeHeight = Float(row, 11);
    ExtremeViewPointRotaOffset = Float(row, 12);
}
