// MissionState.h -- where a mission stands in its lifecycle.
#pragma once

// No transition of the game enters Stop; it is kept for the stored value's sake.
enum class MissionState { Init = 0, Execute = 1, Finish = 2, Failed = 3, Stop = 4 };

// The dump's name of a state ("Execute").
const char* MissionStateName(MissionState state);
