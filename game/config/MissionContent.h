// MissionContent.h -- a mission: its kind, its jobs in order and its time (ConfigTable/Mission).
#pragma once
#include "game/config/BaseContent.h"
#include "game/config/GameEnums.h"

// One element of a mission's job list: which job table and which record.
struct JobDetails {
    ::JobType JobType = ::JobType::None;
    int JobId = 0;
};

class MissionContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "MissionContent";

    std::string Des;
    ::MissionType MissionType = ::MissionType::None;
    std::vector<JobDetails> ListJobDetails;
    int MissionTime = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
