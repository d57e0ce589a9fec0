// PropPoolManager.cpp -- builds the three collectible pools from their templates.
#include "game/props/PropPoolManager.h"

void PropPoolManager::Init() {
    CurPoolManagerType = PoolManagerType::Prop;
    CollectMoneyPool = ObjPool<CollectMoneyObj>::BuildPool(CurPoolManagerType, "Prop/CollectMoney");
    CollectRepairPool = ObjPool<CollectRepairObj>::BuildPool(CurPoolManagerType, "Prop/CollectRepir");
    CollectTimePool = ObjPool<CollectTimeObj>::BuildPool(CurPoolManagerType, "Prop/CollectTime");
}
