// TaskContent.h -- an entry of the task list: unlock rules, rewards, texts and the mission it starts (ConfigTable/Task).
#pragma once
#include "game/config/BaseContent.h"
#include "game/config/GameEnums.h"

// Holds one row of the task table as plain public fields. FormatTxtData takes the row as a list of
// text cells and is the one method declared here. Until it has run, the numbers and enums are 0,
// the flags false, and the string and list empty.
class TaskContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "TaskContent";

    ::TaskType TaskType = static_cast<::TaskType>(0);
    int PriorityWeight = 0;
    bool CanInitiativeUnlock = false;
    ::TaskInitiativeUnlockCondition TaskInitiativeUnlockCondition = static_cast<::TaskInitiativeUnlockCondition>(0);
    int InitiativeUnlockParam = 0;
    std::vector<int> FinishUnlockITaskIdList;
    bool HaveFinishLinkLine = false;
    int NameId = 0;
    int DesId = 0;
    bool HaveAwardTriesLimit = false;
    int DayAwardTriesValue = 0;
    ::TaskRewardType TaskRewardType = static_cast<::TaskRewardType>(0);
    int RewardParam = 0;
    // Kept as text, unlike the numeric fields around it, so it can be empty and needs parsing
    // before any arithmetic.
    std::string TaskNumber;
    int UnlockDesId = 0;
    int MissionId = 0;
    bool IsNeedStatProc = false;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
