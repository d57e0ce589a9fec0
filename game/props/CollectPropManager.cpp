// CollectPropManager.cpp -- spawn timers per kind, the live lists and their recycling.
#include "game/props/CollectPropManager.h"

#include <algorithm>

#include "engine/core/DebugState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/config/CollectPropConfigContent.h"
#include "game/config/GameConfig.h"
#include "game/config/UtilsTools.h"
#include "game/props/PropPoolManager.h"

namespace {
// One kind's part of a frame: count down; when due, spawn if fewer than the most alive, and rearm.
template <class TObj>
void tick(bool open, float& timer, const std::vector<TObj*>& alive, int maxCount, CollectPropType type,
          CollectPropManager& m, void (CollectPropManager::*create)()) {
    // While a kind is closed its timer stands still, so nothing becomes due.
    if (!open) return;
    timer -= engine::Time::deltaTime();
    if (timer >= 0) return;
    // At the cap the spawn is skipped but the timer is still redrawn, so a freed place waits for a
    // later countdown. With maxCount 3, two alive lead to one more and three alive to none.
    if (static_cast<int>(alive.size()) < maxCount) (m.*create)();
    // The new delay replaces the remainder instead of being added to it: a timer at -0.02 with a
    // draw of 8 restarts at 8, not 7.98. One long frame therefore gives at most one spawn per
    // kind.
    timer = CollectPropManager::RandomNextTime(type);
}

// Picks a random area, takes an object from its pool, and lists it once it is deployed and
// switched on. With no areas it only logs; as tick rearms regardless, the message returns at each
// due time while the kind is open and below its cap.
template <class TObj>
void create(std::vector<TObj*>& alive, const std::vector<const CollectPropConfigContent*>& areas,
            const char* noAreaMessage, CollectPropManager& m) {
    if (areas.empty()) {
        engine::Log::Error(noAreaMessage);
        return;
    }
    // Relies on the integer Range leaving out its upper bound: three areas must give index 0, 1 or
    // 2.
    const CollectPropConfigContent* area = areas[engine::Random::Range(0, static_cast<int>(areas.size()))];
    TObj* obj = TObj::New();
    // The callback holds the manager by reference and the object by plain pointer, so both must
    // still exist when it runs. The type of obj selects the RecyleCollectProp overload, which
    // leads to recycleOne and the right list.
    obj->Deploy(*area, [&m, obj] { m.RecyleCollectProp(obj); });
    obj->SwitchOn();
    alive.push_back(obj);
}

// The object leaves the live list before it goes back to the pool, so a pooled object is not still
// counted as alive. One that is not in the list is returned to the pool all the same.
template <class TObj>
void recycleOne(std::vector<TObj*>& alive, TObj* obj) {
    auto it = std::find(alive.begin(), alive.end(), obj);
    if (it != alive.end()) alive.erase(it);
    obj->CallPoolRecyle();
}

template <class TObj>
void recycleAll(std::vector<TObj*>& alive) {
    // The test comes before the decrement, so the unsigned index never wraps inside the body and
    // an empty list makes no pass. Three entries are visited as 2, 1, 0, and erasing from the back
    // moves no other entry.
    for (size_t i = alive.size(); i-- > 0;) {
        TObj* obj = alive[i];
        obj->SwithOff();
        alive.erase(alive.begin() + static_cast<long>(i));
        obj->CallPoolRecyle();
    }
}

// Any kind other than money or repair is reported as "Time".
const char* kindName(CollectPropType t) {
    return t == CollectPropType::Money ? "Money" : t == CollectPropType::Repair ? "Repair" : "Time";
}

// Initialising this constant is what registers the dump, so no other code has to call anything.
const bool kDumpKeys = [] {
    engine::DebugState::Register("props", [](nlohmann::json& out) {
        // With no manager the dump gets no "props" key, whereas a manager with no live props gives
        // an empty array.
        if (!CollectPropManager::Exists()) return;
        std::vector<BaseCollectProp*> live;
        CollectPropManager::Instance()->LiveProps(live);
        nlohmann::json list = nlohmann::json::array();
        for (BaseCollectProp* p : live) {
            const engine::Vec3 at = p->node()->position();
            list.push_back({{"kind", kindName(p->Kind())}, {"position", {at.x, at.y, at.z}}, {"age", p->Age()}});
        }
        out["props"] = list;
    });
    return true;
}();

template <class TObj>
void collectLive(const std::vector<TObj*>& alive, std::vector<BaseCollectProp*>& out) {
    for (TObj* obj : alive) out.push_back(obj->Prop());
}
}  // namespace

// Fetches the spawn areas that create draws from. The lists hold plain pointers, so the
// configuration records must outlive their use here.
void CollectPropManager::Init() {
    _openCollectMoney = false;
    _listMoneyPartContent = UtilsTools::GetCollectPropConfigList(CollectPropType::Money);
    _listRepairPartContent = UtilsTools::GetCollectPropConfigList(CollectPropType::Repair);
    _listTimePartContent = UtilsTools::GetCollectPropConfigList(CollectPropType::Time);
}

void CollectPropManager::OpenCollectProp(CollectPropType type) {
    bool* open = type == CollectPropType::Money    ? &_openCollectMoney
                 : type == CollectPropType::Repair ? &_openCollectRepair
                 : type == CollectPropType::Time   ? &_openCollectTime
                                                   : nullptr;
    // An unknown kind falls through to the time timer, but its open pointer is null, so the
    // function returns before the timer is written.
    float* timer = type == CollectPropType::Money    ? &_timerForCollectMoney
                   : type == CollectPropType::Repair ? &_timerForCollectRepair
                                                     : &_timerForCollectTime;
    // Opening an open kind again leaves its countdown alone. A newly opened kind waits one random
    // delay before its first prop.
    if (!open || *open) return;
    *open = true;
    *timer = RandomNextTime(type);
}

// The open flag stays set, so a later OpenCollectProp for this kind returns early and the running
// timer decides when the next prop appears.
void CollectPropManager::CloseCollectProp(CollectPropType type) {
    if (type == CollectPropType::Money) RecyleAllCollectMoney();
    if (type == CollectPropType::Repair) RecyleAllCollectRepair();
    if (type == CollectPropType::Time) RecyleAllCollectTime();
}

void CollectPropManager::CloseAllCollectProp() {
    RecyleAllCollectMoney();
    RecyleAllCollectRepair();
    RecyleAllCollectTime();
}

void CollectPropManager::RecyleAllCollectMoney() { recycleAll(_listCollectMoneyObj); }
void CollectPropManager::RecyleAllCollectRepair() { recycleAll(_listCollectRepairObj); }
void CollectPropManager::RecyleAllCollectTime() { recycleAll(_listCollectTimeObjs); }

void CollectPropManager::CreateNewCollectMoney() {
    create(_listCollectMoneyObj, _listMoneyPartContent, "金币生成点为0，无法生成金币", *this);
}
void CollectPropManager::CreateNewCollectRepair() {
    create(_listCollectRepairObj, _listRepairPartContent, "维修包生成点为0，无法生成维修包", *this);
}
void CollectPropManager::CreateNewCollectTime() {
    create(_listCollectTimeObjs, _listTimePartContent, "时间包生成点为0，无法生成时间包", *this);
}

void CollectPropManager::RecyleCollectProp(CollectMoneyObj* prop) { recycleOne(_listCollectMoneyObj, prop); }
void CollectPropManager::RecyleCollectProp(CollectRepairObj* prop) { recycleOne(_listCollectRepairObj, prop); }
void CollectPropManager::RecyleCollectProp(CollectTimeObj* prop) { recycleOne(_listCollectTimeObjs, prop); }

float CollectPropManager::RandomNextTime(CollectPropType type) {
    switch (type) {
        case CollectPropType::Money:
            return engine::Random::Range(GameConfig::COLLECT_MONEY_DELAY_MIN, GameConfig::COLLECT_MONEY_DELAY_MAX);
        case CollectPropType::Repair:
            return engine::Random::Range(GameConfig::COLLECT_REPAIR_DELAY_MIN, GameConfig::COLLECT_REPAIR_DELAY_MAX);
        case CollectPropType::Time:
            return engine::Random::Range(GameConfig::COLLECT_TIME_DELAY_MIN, GameConfig::COLLECT_TIME_DELAY_MAX);
        default:
            return 0;
    }
}

bool CollectPropManager::IsOpen(CollectPropType type) const {
    return type == CollectPropType::Money    ? _openCollectMoney
           : type == CollectPropType::Repair ? _openCollectRepair
           : type == CollectPropType::Time   ? _openCollectTime
                                             : false;
}

// For an open kind this is the seconds left until the next spawn attempt; a kind that was never
// opened reads 0.
float CollectPropManager::TimerOf(CollectPropType type) const {
    return type == CollectPropType::Money    ? _timerForCollectMoney
           : type == CollectPropType::Repair ? _timerForCollectRepair
           : type == CollectPropType::Time   ? _timerForCollectTime
                                             : 0;
}

// Appends to out without clearing it, so a reused vector keeps its earlier entries.
void CollectPropManager::LiveProps(std::vector<BaseCollectProp*>& out) const {
    collectLive(_listCollectMoneyObj, out);
    collectLive(_listCollectRepairObj, out);
    collectLive(_listCollectTimeObjs, out);
}

void CollectPropManager::Update() {
    // Each kind passes its own flag, timer, list and cap, so one kind at its cap does not hold up
    // the others.
    tick(_openCollectMoney, _timerForCollectMoney, _listCollectMoneyObj, GameConfig::COLLECT_MONEY_MAX_COUNT,
         CollectPropType::Money, *this, &CollectPropManager::CreateNewCollectMoney);
    tick(_openCollectRepair, _timerForCollectRepair, _listCollectRepairObj, GameConfig::COLLECT_REPAIR_MAX_COUNT,
         CollectPropType::Repair, *this, &CollectPropManager::CreateNewCollectRepair);
    tick(_openCollectTime, _timerForCollectTime, _listCollectTimeObjs, GameConfig::COLLECT_TIME_MAX_COUNT,
         CollectPropType::Time, *this, &CollectPropManager::CreateNewCollectTime);
}
