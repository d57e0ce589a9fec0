// Mission.cpp -- the shared first step of every mission.
#include "game/mission/Mission.h"

#include "game/config/UtilsTools.h"

// Gives a mission its content record and the Init state; both pick-patient missions call this
// first, because their own Init reads Content. Also turns states into names for the debug dump.
void Mission::Init(int missionId) {
    Content = &UtilsTools::FindMissionContent(missionId);
    CurMissionState = MissionState::Init;
}

const char* MissionStateName(MissionState state) {
    switch (state) {
        case MissionState::Init: return "Init";
        case MissionState::Execute: return "Execute";
        case MissionState::Finish: return "Finish";
        case MissionState::Failed: return "Failed";
        case MissionState::Stop: return "Stop";
    }
    // Reached only by a value outside the enum, such as a number cast to it.
    return "?";
}
