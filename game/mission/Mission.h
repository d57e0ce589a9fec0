// Mission.h -- one play of a task: the record it runs and its state; concrete missions fill in the steps.
#pragma once
#include "engine/core/Component.h"
#include "game/config/MissionContent.h"
#include "game/mission/MissionState.h"

class Mission : public engine::Component {
public:
    const MissionContent* Content = nullptr;
    MissionState CurMissionState = MissionState::Init;

    int MissionId() const { return Content ? Content->Id : 0; }
    ::MissionType Type() const { return Content ? Content->MissionType : ::MissionType::None; }

    // Looks the record up (a missing id is a configuration error) and enters Init.
    virtual void Init(int missionId);
    virtual void StartMission() {}
    virtual void FinishMission() {}
    virtual void FailedMission() {}
    virtual void DestroyMission() {}
};
