// PlayerData.h -- the run's player state: the city's configuration and the task being played.
#pragma once
#include "engine/core/Object.h"
#include "game/core/BaseSinglton.h"

class CityConfig;
class TaskInfo;
struct ItemInfo;
namespace CitySimulation {
enum class DriveState : int;
}

class PlayerData : public NodeSinglton<PlayerData> {
public:
    static constexpr const char* kNodeName = "(Singleton)PlayerDataManager";
    static constexpr bool kKeepAcrossScenes = true;

    CityConfig* GetCityConfig() const;
    void BindCityConfig(CityConfig* cityConfig);
    int CurTaskId() const { return _curTaskId; }
    void SetCurTask(int taskId) { _curTaskId = taskId; }
    // The saved state of the current task; an error while no task was entered.
    const TaskInfo& CurTaskInfo() const;
    const ItemInfo& MoneyItemInfo() const;
    // Free driving or a mission, as the vehicle manager has it.
    CitySimulation::DriveState CurDriveState() const;

private:
    engine::Ref<CityConfig> _cityConfig;
    int _curTaskId = 0;
};
