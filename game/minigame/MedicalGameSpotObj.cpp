// MedicalGameSpotObj.cpp -- a spot out of the pool is enabled but hidden until the sweep places it.
#include "game/minigame/MedicalGameSpotObj.h"

#include "game/minigame/MedicalGameSpot.h"
#include "game/mission/TaskPartPoolManager.h"

// Ties a spot arc to the pool: Init adds and binds the component, Reset and Recyle switch it on
// and off, and MedicalMiniGame::DeploySpot activates the node once the arc is configured.
MedicalGameSpotObj* MedicalGameSpotObj::New() {
    TaskPartPoolManager* m = TaskPartPoolManager::Instance();
    return m->GetObj(*m->MedicalGamerSpotObjPool);
}

void MedicalGameSpotObj::Init(PoolManagerType type, engine::Node* obj) {
    BasePoolObj::Init(type, obj);
    _spot = obj->AddComponent<MedicalGameSpot>();
    _spot->Init();
}

void MedicalGameSpotObj::Reset() {
    _spot->SetEnabled(true);
    // Stays hidden so that the arc's previous layout is not seen before SetConfig replaces it.
    _obj->SetActive(false);
}

void MedicalGameSpotObj::Recyle() {
    _obj->SetActive(false);
    _spot->SetEnabled(false);
}

void MedicalGameSpotObj::CallPoolRecyle() {
    TaskPartPoolManager* m = TaskPartPoolManager::Instance();
    m->RecyleObj(this, *m->MedicalGamerSpotObjPool);
}
