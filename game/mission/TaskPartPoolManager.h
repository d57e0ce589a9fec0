// TaskPartPoolManager.h -- the pools of the mission's parts that come and go: the guidance arrows and the
// medical mini-game's spot arcs.
#pragma once
#include <memory>

#include "game/core/BasePoolManager.h"
#include "game/minigame/MedicalGameSpotObj.h"
#include "game/mission/TaskArrowObj.h"

class TaskPartPoolManager : public BasePoolManager<TaskPartPoolManager> {
public:
    static constexpr std::string_view kFullTypeName = "TaskPartPoolManager";
    static constexpr const char* ARROW_PATH = "TaskPrefab/Arrow";
    static constexpr const char* MEDICAL_GAME_SPOT_PATH = "TaskPrefab/MedicalGameSpot";

    std::unique_ptr<ObjPool<TaskArrowObj>> TaskArrowObjPool;
    std::unique_ptr<ObjPool<MedicalGameSpotObj>> MedicalGamerSpotObjPool;

    void Init() override;
    void Build() override {}
};
