// CollectRepair.h -- a repair kit: a tenth of the current vehicle's full durability; and its pooled wrapper.
#pragma once
#include "engine/core/Node.h"
#include "game/config/GameConfig.h"
#include "game/props/BaseCollectProp.h"
#include "game/props/CollectPropObj.h"

class CollectRepair : public BaseCollectProp {
public:
    // The component on the node, or a new one initialised.
    static CollectRepair* BuidBind(engine::Node& node);
    CollectPropType Kind() const override { return CollectPropType::Repair; }
    float LifeSpan() const override { return GameConfig::COLLECT_REPAIR_LFIT_TIME; }

protected:
    void Collect() override;
};

class CollectRepairObj : public CollectPropObj<CollectRepair> {
public:
    static constexpr const char* kTypeName = "CollectRepairObj";
    // From the prop pool (the first call creates the pool manager and its pools).
    static CollectRepairObj* New();
    void CallPoolRecyle() override;
};
