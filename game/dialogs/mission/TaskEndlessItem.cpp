// TaskEndlessItem.cpp -- drawing the endless task's spot; a locked one opens its info when it can be bought.
#include "game/dialogs/mission/TaskEndlessItem.h"

#include "game/config/TaskContent.h"
#include "game/dialogs/endless/EndlessPickPatientTaskInfoDialog.h"
#include "game/save/TaskInfo.h"

// Works out the endless spot's state from the saved task on every redraw and maps it to the shared
// markers of the base class.
TaskEndlessItem::TaskState TaskEndlessItem::RefreshTaskState() const {
    const TaskInfo& info = CurTaskInfo();
    if (!info.IsUnlock) return TaskState::Lock;
    // Finish here means entered at least once; FinishCount plays no part, so EnterCount 1 is
    // enough.
    return info.EnterCount <= 0 ? TaskState::UnlockNoEnter : TaskState::Finish;
}

void TaskEndlessItem::RefreshComShow() {
    const TaskState state = RefreshTaskState();
    switch (state) {
        case TaskState::Lock: ShowCommonState(false, false, false); break;
        case TaskState::UnlockNoEnter: ShowCommonState(true, true, true); break;
        case TaskState::Finish: ShowCommonState(true, false, false); break;
    }
    SetFinishLinkTipsVisble(state == TaskState::Finish);
}

void TaskEndlessItem::OnBtnEnterTask() {
    // A locked spot ignores the press unless the player may unlock the task from here.
    if (!CurTaskInfo().IsUnlock && !CurTaskContent().CanInitiativeUnlock) return;
    EndlessPickPatientTaskInfoDialog::Instance().ShowByAnim(CurTaskInfo());
}
