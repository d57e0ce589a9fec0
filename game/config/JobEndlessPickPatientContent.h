// JobEndlessPickPatientContent.h -- one kind of endless pick-up: rings, score range, mini-game and rewards (ConfigTable/Job_EndlessPickPatient).
#pragma once
#include "game/config/BaseContent.h"

class JobEndlessPickPatientContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "JobEndlessPickPatientContent";

    std::vector<int> PatientPosAnnulusRangeList;
    int ApplyScoreRangeMin = 0;
    int ApplyScoreRangeMax = 0;
    int MedicalMiniGameId = 0;
    int TimeAward = 0;
    int FinishScore = 0;
    float RewardDurablePercent = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
