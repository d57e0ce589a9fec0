// PlayerData.cpp -- the city configuration is observed, never owned: the city scene keeps it.
#include "game/save/PlayerData.h"

#include "game/save/SaveDataManager.h"
#include "game/vehicle/CityConfig.h"
#include "game/vehicle/VehicleManager.h"

// Gives access to the bound city configuration and forwards task, money and drive-state queries to
// the singletons that hold them, so each call sees their present state and an unknown task id
// fails inside SaveDataManager.
CityConfig* PlayerData::GetCityConfig() const { return _cityConfig.get(); }
void PlayerData::BindCityConfig(CityConfig* cityConfig) { _cityConfig = cityConfig; }
const TaskInfo& PlayerData::CurTaskInfo() const { return SaveDataManager::Instance().GetTaskInfo(_curTaskId); }
const ItemInfo& PlayerData::MoneyItemInfo() const { return SaveDataManager::Instance().GetItemInfo(SpecialItemId::Money); }
CitySimulation::DriveState PlayerData::CurDriveState() const {
    return CitySimulation::VehicleManager::Instance()->CurDriveState;
}
