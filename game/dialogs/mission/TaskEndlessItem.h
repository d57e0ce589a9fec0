// TaskEndlessItem.h -- the spot of the endless task: locked, new, or played before.
#pragma once
#include "game/dialogs/mission/TaskItemComponet.h"

class TaskEndlessItem : public TaskItemComponet {
public:
    enum class TaskState { Lock = 0, UnlockNoEnter = 1, Finish = 2 };

    using TaskItemComponet::TaskItemComponet;

    void RefreshComShow() override;
    TaskState RefreshTaskState() const;

protected:
    void OnBtnEnterTask() override;
};
