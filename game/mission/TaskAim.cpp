// TaskAim.cpp -- an objective only ever goes from open to done.
#include "game/mission/TaskAim.h"

void TaskAim::SetCurAimState(TaskAimState state) {
    if (_curAimState == state) return;
    _curAimState = state;
    InvokeOnStageChangeEvent();
}

void TaskAim::TaskAimDone() {
    SetCurAimState(TaskAimState::Done);
    InvokeAimDoneEvent();
}
