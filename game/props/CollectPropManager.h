// CollectPropManager.h -- when and where the street collectibles appear, and which of them are alive.
#pragma once
#include <string_view>
#include <vector>

#include "game/config/GameEnums.h"
#include "game/core/BaseSinglton.h"

class CollectPropConfigContent;
class BaseCollectProp;
class CollectMoneyObj;
class CollectRepairObj;
class CollectTimeObj;

class CollectPropManager : public BaseSinglton<CollectPropManager> {
public:
    static constexpr std::string_view kFullTypeName = "CollectPropManager";

    void Init() override;
    void Build() override {}

    // Starts the kind's spawn timer unless the kind is already open.
    void OpenCollectProp(CollectPropType type);
    // Recycle the live props of a kind (or of all kinds); spawning goes on.
    void CloseCollectProp(CollectPropType type);
    void CloseAllCollectProp();
    void RecyleAllCollectMoney();
    void RecyleAllCollectRepair();
    void RecyleAllCollectTime();
    void CreateNewCollectMoney();
    void CreateNewCollectRepair();
    void CreateNewCollectTime();
    void RecyleCollectProp(CollectMoneyObj* prop);
    void RecyleCollectProp(CollectRepairObj* prop);
    void RecyleCollectProp(CollectTimeObj* prop);
    // A delay drawn uniformly from the kind's bounds, both ends included.
    static float RandomNextTime(CollectPropType type);

    bool IsOpen(CollectPropType type) const;
    float TimerOf(CollectPropType type) const;
    // The live props, money first, then repair kits, then clocks (the dump, tests, autoplay).
    void LiveProps(std::vector<BaseCollectProp*>& out) const;

    void Update() override;

private:
    bool _openCollectMoney = false, _openCollectRepair = false, _openCollectTime = false;
    float _timerForCollectMoney = 0, _timerForCollectRepair = 0, _timerForCollectTime = 0;
    std::vector<CollectMoneyObj*> _listCollectMoneyObj;
    std::vector<CollectRepairObj*> _listCollectRepairObj;
    std::vector<CollectTimeObj*> _listCollectTimeObjs;
    std::vector<const CollectPropConfigContent*> _listMoneyPartContent;
    std::vector<const CollectPropConfigContent*> _listRepairPartContent;
    std::vector<const CollectPropConfigContent*> _listTimePartContent;
};
