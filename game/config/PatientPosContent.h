// PatientPosContent.h -- a place where an endless-mode patient can wait, and the ring it belongs to (ConfigTable/PatientPos).
#pragma once
#include "game/config/BaseContent.h"

class PatientPosContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "PatientPosContent";

    engine::Vec3 Pos;
    int AnnulusRange = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
