// CollectTime.cpp -- a clock asks the mission manager for more time; only the endless mission listens.
#include "game/props/CollectTime.h"

#include "game/core/BuildBind.h"
#include "game/mission/MissionManager.h"
#include "game/props/PropPoolManager.h"

CollectTime* CollectTime::BuidBind(engine::Node& node) { return BuildBindOn<CollectTime>(node); }

void CollectTime::Collect() { MissionManager::Instance()->InvokeAddMissionTimeEvent(GameConfig::COLLECT_TIME_ADDITION_COFF); }

CollectTimeObj* CollectTimeObj::New() {
    PropPoolManager* m = PropPoolManager::Instance();
    return m->GetObj(*m->CollectTimePool);
}

void CollectTimeObj::CallPoolRecyle() {
    PropPoolManager* m = PropPoolManager::Instance();
    m->RecyleObj(this, *m->CollectTimePool);
}
