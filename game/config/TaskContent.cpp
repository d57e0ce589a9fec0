// TaskContent.cpp -- reads the record's columns by position.
#include "game/config/TaskContent.h"

// Fills one record from eighteen consecutive columns, 0 to 17. The three enum columns hold the
// enumerators' numbers and are cast without a range check here.
void TaskContent::FormatTxtData(const std::vector<std::string>& row) {
    Id = Int(row, 0);
    TaskType = static_cast<::TaskType>(Int(row, 1));
    PriorityWeight = Int(row, 2);
    CanInitiativeUnlock = Bool(row, 3);
    // The leading :: names the enum, which the member of the same name hides.
    TaskInitiativeUnlockCondition = static_cast<::TaskInitiativeUnlockCondition>(Int(row, 4));
    InitiativeUnlockParam = Int(row, 5);
    FinishUnlockITaskIdList = IntList(row, 6);
    HaveFinishLinkLine = Bool(row, 7);
    NameId = Int(row, 8);
    DesId = Int(row, 9);
    HaveAwardTriesLimit = Bool(row, 10);
    DayAwardTriesValue = Int(row, 11);
    TaskRewardType = static_cast<::TaskRewardType>(Int(row, 12));
    RewardParam = Int(row, 13);
    TaskNumber = Cell(row, 14);
    UnlockDesId = Int(row, 15);
    MissionId = Int(row, 16);
    IsNeedStatProc = Bool(row, 17);
}
