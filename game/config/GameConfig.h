// GameConfig.h -- the game's fixed numbers that are not table data.
#pragma once
#include "game/config/GameEnums.h"

// Compile-time constants for the starting state and for three collectable kinds, with no code or
// run-time state of their own. The three COLLECT groups share one layout: a delay range, a maximum
// count, a life time and an addition coefficient.
struct GameConfig {
    static constexpr int INIT_VEHICLE_ID = 1001;
    // The enumerator's value is 2, as numbered in GameEnums.h.
    static constexpr ControlMode INIT_CONTROL_MODE = ControlMode::ButtonSteer;
    static constexpr int INIT_UNLOCK_TASK_ID = 1001;
    static constexpr int GuideTaskId = 1001;

    static constexpr float COLLECT_MONEY_DELAY_MIN = 10, COLLECT_MONEY_DELAY_MAX = 60;
    static constexpr int COLLECT_MONEY_MAX_COUNT = 5;
    static constexpr float COLLECT_MONEY_LFIT_TIME = 180;
    static constexpr int COLLECT_MONEY_ADDITION_COFF = 10;

    static constexpr float COLLECT_REPAIR_DELAY_MIN = 10, COLLECT_REPAIR_DELAY_MAX = 120;
    static constexpr int COLLECT_REPAIR_MAX_COUNT = 5;
    static constexpr float COLLECT_REPAIR_LFIT_TIME = 180;
    // A fraction held as float, while the money coefficient is an int.
    static constexpr float COLLECT_REPAIR_ADDTION_COFF = 0.1f;

    static constexpr float COLLECT_TIME_DELAY_MIN = 10, COLLECT_TIME_DELAY_MAX = 120;
    static constexpr int COLLECT_TIME_MAX_COUNT = 5;
    static constexpr float COLLECT_TIME_LFIT_TIME = 180;
    static constexpr float COLLECT_TIME_ADDITION_COFF = 60;

    static constexpr float RESCUE_SERVICE_DELAY = 60;
};
