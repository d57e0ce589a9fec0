// TaskArrowObj.cpp -- an arrow's component is on while it is out of the pool.
#include "game/mission/TaskArrowObj.h"

#include "game/mission/TaskArrow.h"
#include "game/mission/TaskPartPoolManager.h"

// Takes arrows from the shared manager's pool and returns them to that same pool; in between,
// Reset switches the bound component on and Recyle switches it off.
TaskArrowObj* TaskArrowObj::New() {
    TaskPartPoolManager* m = TaskPartPoolManager::Instance();
    return m->GetObj(*m->TaskArrowObjPool);
}

void TaskArrowObj::Init(PoolManagerType type, engine::Node* obj) {
    BasePoolObj::Init(type, obj);
    TaskArrow = TaskArrow::BuildBind(obj);
}

void TaskArrowObj::Reset() {
    // Until Init has bound a component the reference is null, and this does nothing.
    if (TaskArrow) TaskArrow->SetEnabled(true);
}

void TaskArrowObj::Recyle() {
    if (TaskArrow) TaskArrow->SetEnabled(false);
}

void TaskArrowObj::CallPoolRecyle() {
    TaskPartPoolManager* m = TaskPartPoolManager::Instance();
    m->RecyleObj(this, *m->TaskArrowObjPool);
}
