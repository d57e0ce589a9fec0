// BaseJob.h -- one leg of a mission, with its start, failure and finish events.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/config/GameEnums.h"

class BaseJob : public engine::Component {
public:
    engine::Event<> OnJobStartEvent;
    // No job of the game fails on its own; the event is there for the missions that listen.
    engine::Event<> OnJobFailedEvent;
    engine::Event<> OnJobFinishEvent;
    ::JobType JobType = ::JobType::None;

    virtual void DeployJob() = 0;
    virtual void StartJob() = 0;
    virtual void FinishJob() = 0;
    virtual void FailedJob() = 0;
    virtual void BreakOffJob() = 0;
    // Clears the events and destroys the job's node.
    virtual void DestroyJob();

    void InvokeOnJobStartHandle() { OnJobStartEvent.Invoke(); }
    void InvokeOnJobFailedHandle() { OnJobFailedEvent.Invoke(); }
    void InvokeOnFinishHandle() { OnJobFinishEvent.Invoke(); }
    void RemoveAllEvent();
};
