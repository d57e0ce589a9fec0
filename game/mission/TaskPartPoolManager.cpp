// TaskPartPoolManager.cpp -- builds its pools when first used.
#include "game/mission/TaskPartPoolManager.h"

// Builds both pools under one pool type, which must be set first because each BuildPool call
// receives it.
void TaskPartPoolManager::Init() {
    CurPoolManagerType = PoolManagerType::TaskPart;
    TaskArrowObjPool = ObjPool<TaskArrowObj>::BuildPool(CurPoolManagerType, ARROW_PATH);
    MedicalGamerSpotObjPool = ObjPool<MedicalGameSpotObj>::BuildPool(CurPoolManagerType, MEDICAL_GAME_SPOT_PATH);
}
