// JobPickPatientContent.h -- a scripted pick-up: start pose, patient and delivery points, texts and mini-game (ConfigTable/Job_PickPatient).
#pragma once
#include "game/config/BaseContent.h"
#include "game/config/GameEnums.h"

// Holds one row of the table as plain typed fields. FormatTxtData overwrites all of them, and the
// inherited Id, so the initial values last only until a row is read. Texts and the mini-game are
// kept as ids, not as the records themselves.
class JobPickPatientContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "JobPickPatientContent";

    std::string Des;
    ::JobType JobType = static_cast<::JobType>(0);
    bool StartPosIsVisble = false;
    engine::Vec3 StartPos;
    engine::Vec3 StartRotation;
    engine::Vec3 PatientPos;
    bool CompeletePosIsVisble = false;
    engine::Vec3 CompletePos;
    std::string JobPrefabPath;
    int GetPatientTipsId = 0;
    int BackCompeletePosTipsId = 0;
    int MedicalMiniGameId = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
