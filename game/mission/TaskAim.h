// TaskAim.h -- one objective line (fasten the belt, pick up the patient, drive to the hospital) and its state.
#pragma once
#include <string>

#include "engine/core/Event.h"

enum class TaskAimState { Excute = 0, Done = 1 };

class TaskAim {
public:
    std::string TaskAnimDes;
    engine::Event<TaskAimState> OnStageChangeEvent;
    engine::Event<> OnAimDoneEvent;

    explicit TaskAim(std::string des) : TaskAnimDes(std::move(des)) {}

    TaskAimState CurAimState() const { return _curAimState; }
    // Raises the state-change event only when the state really changes.
    void SetCurAimState(TaskAimState state);
    // Done; the done event is raised every time, the state change only the first time.
    void TaskAimDone();
    void InvokeAimDoneEvent() { OnAimDoneEvent.Invoke(); }
    void InvokeOnStageChangeEvent() { OnStageChangeEvent.Invoke(_curAimState); }
    // Clears the state-change listeners only.
    void RemoveAllEvent() { OnStageChangeEvent.Clear(); }

private:
    TaskAimState _curAimState = TaskAimState::Excute;
};
