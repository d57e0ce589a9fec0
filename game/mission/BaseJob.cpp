// BaseJob.cpp -- the shared teardown of jobs.
#include "game/mission/BaseJob.h"

#include "engine/core/Node.h"

void BaseJob::RemoveAllEvent() {
    OnJobStartEvent.Clear();
    OnJobFailedEvent.Clear();
    OnJobFinishEvent.Clear();
}

void BaseJob::DestroyJob() {
    RemoveAllEvent();
    engine::Destroy(node());
}
