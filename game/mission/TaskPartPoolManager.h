// TaskPartPoolManager.h -- the pools of the mission's parts that come and go: the guidance arrows.
#pragma once
#include <memory>

#include "game/core/BasePoolManager.h"
#include "game/mission/TaskArrowObj.h"

class TaskPartPoolManager : public BasePoolManager<TaskPartPoolManager> {
public:
    static constexpr std::string_view kFullTypeName = "TaskPartPoolManager";
    static constexpr const char* ARROW_PATH = "TaskPrefab/Arrow";

    std::unique_ptr<ObjPool<TaskArrowObj>> TaskArrowObjPool;

    void Init() override;
    void Build() override {}
};
