// TaskInfo.h -- the saved state of one task: unlock, counters and best record, with values derived from its record.
#pragma once
#include <cstdint>

#include "game/config/GameEnums.h"

class TaskContent;

class TaskInfo {
public:
    int32_t TaskId = 0;
    bool IsUnlock = false;
    int32_t PriorityWeight = 0;
    int32_t EnterCount = 0;
    int32_t FinishCount = 0;
    ::TaskType TaskType = ::TaskType::Normal;
    int32_t DayFinishCount = 0;
    int32_t Record = 0;

    bool operator==(const TaskInfo&) const = default;

    bool HaveEnter() const { return EnterCount > 0; }
    bool HaveFinish() const { return FinishCount > 0; }
    // True without a daily limit, else while today's finishes are below it.
    bool HaveAward() const;
    const TaskContent& Content() const;

    // Orders by PriorityWeight, smallest first.
    static bool ProrityWeightCompare(const TaskInfo& a, const TaskInfo& b) { return a.PriorityWeight < b.PriorityWeight; }
};
