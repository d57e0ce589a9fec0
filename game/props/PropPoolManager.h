// PropPoolManager.h -- the pools of the street collectibles.
#pragma once
#include <memory>
#include <string_view>

#include "game/core/BasePoolManager.h"
#include "game/props/CollectMoney.h"
#include "game/props/CollectRepair.h"
#include "game/props/CollectTime.h"

// Owns the three collectible pools; Init creates them, and the repair and time wrappers
// dereference theirs in New and CallPoolRecyle, so Init has to run before either is called.
class PropPoolManager : public BasePoolManager<PropPoolManager> {
public:
    static constexpr std::string_view kFullTypeName = "PropPoolManager";

    std::unique_ptr<ObjPool<CollectMoneyObj>> CollectMoneyPool;
    std::unique_ptr<ObjPool<CollectRepairObj>> CollectRepairPool;
    std::unique_ptr<ObjPool<CollectTimeObj>> CollectTimePool;

    void Init() override;
    void Build() override {}
};
