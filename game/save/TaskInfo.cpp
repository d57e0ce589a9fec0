// TaskInfo.cpp -- derived values through the task record.
#include "game/save/TaskInfo.h"

#include "game/config/UtilsTools.h"

const TaskContent& TaskInfo::Content() const { return UtilsTools::FindTaskContent(TaskId); }

bool TaskInfo::HaveAward() const {
    auto& c = Content();
    return !c.HaveAwardTriesLimit || DayFinishCount < c.DayAwardTriesValue;
}
