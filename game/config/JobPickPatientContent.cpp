// JobPickPatientContent.cpp -- reads the record's columns by position.
#include "game/config/JobPickPatientContent.h"

// Fills one record from thirteen consecutive columns, 0 to 12. The enum is written ::JobType
// because the member of the same name hides it inside the class.
void JobPickPatientContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    Des = Cell(row, 1);
    JobType = static_cast<::JobType>(Int(row, 2));
    StartPosIsVisble = Bool(row, 3);
    StartPos = Vector3(row, 4);
    StartRotation = Vector3(row, 5);
    PatientPos = Vector3(row, 6);
    CompeletePosIsVisble = Bool(row, 7);
    CompletePos = Vector3(row, 8);
    JobPrefabPath = Cell(row, 9);
    GetPatientTipsId = Int(row, 10);
    BackCompeletePosTipsId = Int(row, 11);
    MedicalMiniGameId = Int(row, 12);
}
