// JobEndlessPickPatientContent.cpp -- reads the record's columns by position.
#include "game/config/JobEndlessPickPatientContent.h"

// Fills one record from columns 0 to 7 with none skipped, so a column inserted in the table shifts
// every later index here.
void JobEndlessPickPatientContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    PatientPosAnnulusRangeList = IntList(row, 1);
    ApplyScoreRangeMin = Int(row, 2);
    ApplyScoreRangeMax = Int(row, 3);
    MedicalMiniGameId = Int(row, 4);
    TimeAward = Int(row, 5);
    FinishScore = Int(row, 6);
    RewardDurablePercent = Float(row, 7);
}
