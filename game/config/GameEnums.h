// GameEnums.h -- the integer enumerations that tables and the save record store by value.
#pragma once

// Gives names to the integers found in table cells. The record loaders cast a parsed number
// straight to the enum, so changing a value here changes the meaning of existing rows.
enum class TaskType { Normal = 0, Endless = 1 };
enum class UnlockCondition { None = 0, StartDriverLimits = 1, Level = 2 };
enum class TaskInitiativeUnlockCondition { None = 0, CostMoney = 1 };
enum class TaskRewardType { FixedMoney = 0, ScoreConversion = 1 };
enum class MissionType { None = 0, NormalPickPatientMission = 1, EndlessPickPatientMission = 2 };
enum class JobType { None = 0, PickPatient = 1, EndlessPickPatient = 2 };
// There is no enumerator for 0, although SoundContent starts its field at 0 until a row is read.
enum class SoundType { Sound = 1, Music = 2 };
enum class MapIconType { Vehicle = 0, Target = 1, Compelete = 2, CollectMoney = 3, CollectRepair = 4, CollectTime = 5 };
enum class CollectPropType { None = 0, Money = 1, Repair = 2, Time = 3 };
// The value also selects the text column: LanguageManager adds ROW_OFFSET to it.
enum class LanguageType { Chinese = 1, English = 2 };
enum class ControlMode { LineSteer = 0, EmulationSteer = 1, ButtonSteer = 2, GravitySensor = 3 };
enum class VehiclePropertyType { Power = 0, Control = 1, Durable = 2 };

// Items with a fixed meaning.
struct SpecialItemId {
    static constexpr int Money = 1001001;
    static constexpr int Repair = 2001001;
};
