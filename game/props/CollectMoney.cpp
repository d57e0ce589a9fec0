// CollectMoney.cpp -- a money pick-up pays into the save.
#include "game/props/CollectMoney.h"

#include "game/core/BuildBind.h"
#include "game/props/PropPoolManager.h"
#include "game/save/SaveDataManager.h"

// Ties the money pick-up to its pool and to the save: New and CallPoolRecyle both work on
// CollectMoneyPool, while Collect leaves the payment to SaveDataManager and sets no amount itself.
CollectMoney* CollectMoney::BuidBind(engine::Node& node) { return BuildBindOn<CollectMoney>(node); }

void CollectMoney::Collect() { SaveDataManager::Instance().CollectPropToAddMoney(); }

CollectMoneyObj* CollectMoneyObj::New() {
    PropPoolManager* m = PropPoolManager::Instance();
    return m->GetObj(*m->CollectMoneyPool);
}

void CollectMoneyObj::CallPoolRecyle() {
    PropPoolManager* m = PropPoolManager::Instance();
    m->RecyleObj(this, *m->CollectMoneyPool);
}
