// MedicalGameSpotObj.h -- the pooled wrapper of one spot arc (pool of the task-part pool manager).
#pragma once
#include "engine/core/Object.h"
#include "game/core/BasePoolObj.h"

class MedicalGameSpot;

class MedicalGameSpotObj : public BasePoolObj {
public:
    static constexpr const char* kTypeName = "MedicalGameSpotObj";

    // A spot from the pool; the first call creates the pool manager and its pools.
    static MedicalGameSpotObj* New();

    void Init(PoolManagerType type, engine::Node* obj) override;
    void Reset() override;
    void Recyle() override;
    void CallPoolRecyle() override;

    MedicalGameSpot* Spot() const { return _spot.get(); }

private:
    engine::Ref<MedicalGameSpot> _spot;
};
