// CollectPropObj.h -- the pooled wrapper of a collectible: binds the prop on its instance, readies and parks it.
#pragma once
#include <utility>

#include "game/core/BasePoolObj.h"
#include "game/props/BaseCollectProp.h"

template <class TProp>
class CollectPropObj : public BasePoolObj {
public:
    void Init(PoolManagerType type, engine::Node* obj) override {
        BasePoolObj::Init(type, obj);
        _prop = TProp::BuidBind(*obj);
    }
    // Out of the pool: enabled, but not collectable and hidden until switched on.
    void Reset() override {
        _prop->SetEnabled(true);
        SwithOff();
    }
    void Recyle() override {
        SwithOff();
        _prop->SetEnabled(false);
    }
    void Deploy(const CollectPropConfigContent& record, BaseCollectProp::DeadHandle deadHandle) {
        _prop->Deploy(record, std::move(deadHandle));
    }
    void SwitchOn() { _prop->SwitchOnCollect(); }
    void SwithOff() {
        _prop->CloseCollect();
        _prop->CloseTrigger();
        _prop->SetVisble(false);
    }
    TProp* Prop() const { return _prop.get(); }

private:
    engine::Ref<TProp> _prop;
};
