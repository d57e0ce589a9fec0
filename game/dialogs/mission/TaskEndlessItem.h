// TaskEndlessItem.h -- the spot of the endless task: locked, new, or played before.
#pragma once
#include "game/dialogs/mission/TaskItemComponet.h"

class TaskEndlessItem : public TaskItemComponet {
public:
    enum class TaskState { Lock = 0, UnlockNoEnter = 1, Finish = 2 };
    // "The endless mode opens in a later version."
    static constexpr int TXT_ENDLESS_LATER = 7002006;

    using TaskItemComponet::TaskItemComponet;

    void RefreshComShow() override;
    TaskState RefreshTaskState() const;

protected:
    void OnBtnEnterTask() override;
};
