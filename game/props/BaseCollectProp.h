// BaseCollectProp.h -- a spinning pick-up in the street: alive for a while, collected by driving through it.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/SphereCollider.h"
#include "game/config/GameEnums.h"

class CollectPropConfigContent;

// The kinds differ only in what a pick-up gives and how long one lives. The visible model is the child
// "Spin", which tumbles on its own so that the trigger sphere, the ground glow and the map icon stay put.
class BaseCollectProp : public engine::Component {
public:
    static constexpr float ROTA_SPEED = 100;
    static constexpr const char* SPIN_PATH = "Spin";
    using DeadHandle = std::function<void()>;

    // Takes the node's trigger sphere and switches it off.
    void Init();
    // Keeps the callback and places the prop at a random point of the record's square area.
    void Deploy(const CollectPropConfigContent& record, DeadHandle deadHandle);
    void SwitchOnCollect();
    void CloseCollect() { _isOpenCollect = false; }
    // Ends the prop: no longer collectable, hidden, and the callback runs once.
    void Dead();
    void SetVisble(bool visible);
    void OpenTrigger();
    void CloseTrigger();

    bool IsOpenCollect() const { return _isOpenCollect; }
    float LiftTime() const { return _liftTime; }
    // Seconds since it was switched on.
    float Age() const { return LifeSpan() - _liftTime; }
    virtual CollectPropType Kind() const = 0;
    virtual float LifeSpan() const = 0;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // What picking it up gives.
    virtual void Collect() = 0;

private:
    engine::Ref<engine::SphereCollider> _sphereCollider;
    engine::Ref<engine::Node> _spin;
    bool _isOpenCollect = false;
    float _liftTime = 0;
    DeadHandle _deadHandle;
};
