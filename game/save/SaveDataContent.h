// SaveDataContent.h -- the whole saved progress; SaveRecordFields.h lists its members as the file holds them.
#pragma once
#include <cstdint>

#include "game/config/GameEnums.h"
#include "game/save/ItemInfo.h"
#include "game/save/SaveDictionary.h"
#include "game/save/TaskInfo.h"
#include "game/save/VehicleInfo.h"

struct SaveDataContent {
    SaveDictionary<VehicleInfo> DicVehicleInfo;
    int32_t CurDriveVehicleId = 0;
    ControlMode CurControlMode = ControlMode::LineSteer;
    SaveDictionary<TaskInfo> DicTaskInfo;
    SaveDictionary<ItemInfo> DicItemInfo;
    int32_t LastLoginDay = 0;
    int32_t LastLoginYear = 0;
    int32_t LastLoginMonth = 0;

    bool operator==(const SaveDataContent&) const = default;
};
