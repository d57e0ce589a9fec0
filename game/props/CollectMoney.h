// CollectMoney.h -- money in the street: ten coins to the player's purse; and its pooled wrapper.
#pragma once
#include "engine/core/Node.h"
#include "game/config/GameConfig.h"
#include "game/props/BaseCollectProp.h"
#include "game/props/CollectPropObj.h"

class CollectMoney : public BaseCollectProp {
public:
    // The component on the node, or a new one initialised.
    static CollectMoney* BuidBind(engine::Node& node);
    CollectPropType Kind() const override { return CollectPropType::Money; }
    float LifeSpan() const override { return GameConfig::COLLECT_MONEY_LFIT_TIME; }

protected:
    void Collect() override;
};

class CollectMoneyObj : public CollectPropObj<CollectMoney> {
public:
    static constexpr const char* kTypeName = "CollectMoneyObj";
    // From the prop pool (the first call creates the pool manager and its pools).
    static CollectMoneyObj* New();
    void CallPoolRecyle() override;
};
