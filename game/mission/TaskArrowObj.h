// TaskArrowObj.h -- the pooled guidance arrow.
#pragma once
#include "engine/core/Object.h"
#include "game/core/BasePoolObj.h"

class TaskArrow;

class TaskArrowObj : public BasePoolObj {
public:
    static constexpr const char* kTypeName = "TaskArrowObj";

    engine::Ref<::TaskArrow> TaskArrow;

    // An arrow from the task-part pools.
    static TaskArrowObj* New();

    void Init(PoolManagerType type, engine::Node* obj) override;
    void Reset() override;
    void Recyle() override;
    void CallPoolRecyle() override;
};
