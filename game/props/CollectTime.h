// CollectTime.h -- a clock: a minute more on the countdown of a mission that listens for it; and its pooled wrapper.
#pragma once
#include "engine/core/Node.h"
#include "game/config/GameConfig.h"
#include "game/props/BaseCollectProp.h"
#include "game/props/CollectPropObj.h"

class CollectTime : public BaseCollectProp {
public:
    // The component on the node, or a new one initialised.
    static CollectTime* BuidBind(engine::Node& node);
    CollectPropType Kind() const override { return CollectPropType::Time; }
    float LifeSpan() const override { return GameConfig::COLLECT_TIME_LFIT_TIME; }

protected:
    void Collect() override;
};

class CollectTimeObj : public CollectPropObj<CollectTime> {
public:
    static constexpr const char* kTypeName = "CollectTimeObj";
    // From the prop pool (the first call creates the pool manager and its pools).
    static CollectTimeObj* New();
    void CallPoolRecyle() override;
};
