// SoundContent.cpp -- reads the record's columns by position.
#include "game/config/SoundContent.h"

void SoundContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    AudioPath = Cell(row, 2);
    SoundType = static_cast<::SoundType>(Int(row, 3));
    IsPlayAwake = Bool(row, 4);
    IsLoop = Bool(row, 5);
    Volume = Float(row, 6);
}
