// MissionManager.h -- owns the one current mission: entering a task, starting under the loading screen,
// restarting, and tearing it down on the way back to free driving.
#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/config/GameEnums.h"
#include "game/core/BaseSinglton.h"

class LoadingPoint;
class Mission;

class MissionManager : public BaseSinglton<MissionManager> {
public:
    static constexpr std::string_view kFullTypeName = "MissionManager";
    // Shown when a mission record names a kind of mission this game cannot create.
    static constexpr int TXT_UNKNOWN_MISSION = 7001002;

    engine::Ref<Mission> CurMission;
    std::shared_ptr<LoadingPoint> CurLoadingPoint;
    // Asks the current mission for more time (seconds); only the endless mission listens.
    engine::Event<float> AddMissionTimeEvent;

    void Init() override;
    void Build() override {}

    void EnterMission(int taskId);
    void EnterGuideMission();
    void CreateMission(int missionId);
    void StartCurMission();
    void DestroyCurMission();
    void ReStartCurMission();
    void RenounceMission();
    void InvokeAddMissionTimeEvent(float time);
    ::MissionType CurMissionType() const;

private:
    // The common part of both ways in; false when no mission could be created.
    bool createAndStart(int taskId);
};
