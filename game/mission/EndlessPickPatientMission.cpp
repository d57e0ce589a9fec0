// EndlessPickPatientMission.cpp -- start at the hospital, the cache of patients on board, deliveries into
// score, time and durability, the countdown, and the settlement by score.
#include "game/mission/EndlessPickPatientMission.h"

#include <algorithm>

#include "engine/core/DebugState.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/config/GameConfig.h"
#include "game/config/JobEndlessPickPatientContent.h"
#include "game/config/UtilsTools.h"
#include "game/core/TimerManager.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/endless/EndlessPickPatientMissionInfoDialog.h"
#include "game/dialogs/endless/EndlessPickPatientSettleDialog.h"
#include "game/dialogs/mission/TaskAimDialog.h"
#include "game/mission/EndlessPickPatientJob.h"
#include "game/mission/MissionManager.h"
#include "game/mission/TaskAimManager.h"
#include "game/props/CollectPropManager.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/BgmSounds.h"
#include "game/ui/UIManager.h"
#include "game/vehicle/AmbulanceAudioController.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/vehicle/VehicleLight.h"
#include "game/vehicle/VehicleManager.h"

using CitySimulation::DriveState;
using CitySimulation::VehicleManager;

namespace {
// Runs a score chase against a countdown. Each treated patient adds its rewards to a cache, and a
// delivery moves the whole cache into score, time and durability at once. Init builds and deploys
// the job, StartMission prepares the vehicle and screens, and a delayed callback then switches the
// state to Execute, which is what lets Update count down. At zero FailedMission records the score
// and shows the result, and the mission object stays alive until DestroyMission.
constexpr float kExecuteDelay = 1.0f;
}

// Init runs before the pointer is returned, so the caller gets a mission whose job is already
// deployed. The node created here is destroyed again in DestroyMission.
EndlessPickPatientMission* EndlessPickPatientMission::New(int missionId) {
    engine::Node* n = engine::Node::Create(kNodeName);
    auto* m = n->AddComponent<EndlessPickPatientMission>();
    m->Init(missionId);
    return m;
}

// The field is written before the event, so listeners that read Score() see the new value. The
// event is raised even when the score is unchanged.
void EndlessPickPatientMission::SetScore(int score) {
    _score = score;
    OnScoreChangeEvent.Invoke();
}

void EndlessPickPatientMission::Init(int missionId) {
    Mission::Init(missionId);
    std::vector<const JobEndlessPickPatientContent*> list;
    for (const JobDetails& d : Content->ListJobDetails) {
        // One job of another type rejects the whole list. Job then stays null, which is why the
        // later steps test it before each use.
        if (d.JobType != ::JobType::EndlessPickPatient) {
            engine::Log::Error("配表出错！MissionId:" + std::to_string(missionId) +
                               "MissionType：MissionType.EndlessPickPatientMission 只能配置类型为JobType.EndlessPickPatient的任务");
            return;
        }
        list.push_back(&UtilsTools::FindJobEndlessPickPatientContent(d.JobId));
    }
    Job = EndlessPickPatientJob::BuildJob(list, this);
    Job->DeployJob();
    CountDownUpperLimit = CountDown = static_cast<float>(Content->MissionTime);
    SetScore(0);
}

void EndlessPickPatientMission::StartMission() {
    BgmSounds::Instance()->PlayMissionBgm();
    VehicleManager* vm = VehicleManager::Instance();
    vm->SetDriveState(DriveState::Mission);
    if (VehicleData* v = vm->CurVehicleData()) {
        if (v->VehicleLight) v->VehicleLight->OpenAlarmLight();
        if (v->AudioController) v->AudioController->PlayAlarmSound();
    }
    vm->StopCurVehicleToGearP();
    vm->FlameoutCurVehicle();
    UIManager::Instance()->HideAllDialog();
    ControlDialog::Instance().Show(true, 0);
    TaskAimDialog::Instance().Show(true, 0);
    TaskAimManager::Instance()->ClearAllTaskAim();
    if (EndlessPickPatientJob* job = Job.get()) job->StartJob();
    engine::Ref<EndlessPickPatientMission> self = this;
    _executeDelay = TimerManager::Instance()->AddDelayInvoke(kExecuteDelay, [self] {
        EndlessPickPatientMission* m = self.get();
        // The mission may be gone or past Init by the time the delay ends, so both are checked
        // here. Without the state test, a late callback could put an ended mission back into
        // Execute.
        if (!m || m->CurMissionState != MissionState::Init) return;
        EndlessPickPatientMissionInfoDialog::Instance().ShowBindMission(m);
        // The countdown has stood still until now because Update returns in every state but
        // Execute, so the delay costs the player no time.
        m->CurMissionState = MissionState::Execute;
    });
    CollectPropManager* props = CollectPropManager::Instance();
    if (!props->IsOpen(CollectPropType::Time)) props->OpenCollectProp(CollectPropType::Time);
    // Paired with the Unbind in DestroyMission; without it the event would keep a binding to a
    // destroyed mission.
    MissionManager::Instance()->AddMissionTimeEvent.Bind(this, &EndlessPickPatientMission::AddMissionTime);
}

void EndlessPickPatientMission::Update() {
    if (CurMissionState != MissionState::Execute) return;
    // Clamped so the countdown never goes below zero: with 0.01 s left and a frame of 0.02 s it
    // becomes 0, and the mission fails in this same frame.
    CountDown = std::max(0.0f, CountDown - engine::Time::deltaTime());
    if (CountDown <= 0) FailedMission();
}

// The upper limit is left alone here. With a limit of 60 and 55 s left, 10 s more gives 65 against
// 60, until the next delivery sets both equal.
void EndlessPickPatientMission::AddMissionTime(float time) { CountDown += time; }

// Rewards add up over several patients: two records of 10 points and 15 s each leave 20 points and
// 30 s waiting for one delivery.
void EndlessPickPatientMission::CacheRewardData(const JobEndlessPickPatientContent& content) {
    _cacheScore += content.FinishScore;
    _cacheTime += content.TimeAward;
    _cacheDurablePercent += content.RewardDurablePercent;
    _haveCacheDate = true;
    ++_onBoard;
}

void EndlessPickPatientMission::SettleCacheRewardData() {
    // SetScore raises its event at this point, so listeners run while the cache and the countdown
    // still hold their values from before the delivery.
    SetScore(_score + _cacheScore);
    CountDown += static_cast<float>(_cacheTime);
    // Taken after the award is added, so the bar is full again: 20 s left plus 45 s cached gives
    // 65 for both values.
    CountDownUpperLimit = CountDown;
    // The job table gives the durability reward in percent of the total; the vehicle takes a share.
    if (VehicleImpact* impact = VehicleManager::Instance()->CurVehicleImpact())
        impact->AddDurableByPercent(_cacheDurablePercent / 100.0f);
    _cacheScore = 0;
    _cacheTime = 0;
    _cacheDurablePercent = 0;
    // This flag is what the hospital trigger asks, so clearing it keeps the next entry from
    // settling again before another patient is on board.
    _haveCacheDate = false;
    _onBoard = 0;
}

// The job is broken off first, then the state leaves Execute so that Update cannot call this
// again. Settle must come before the dialog is bound, because it sets IsNewRecord.
void EndlessPickPatientMission::FailedMission() {
    if (EndlessPickPatientJob* job = Job.get()) job->BreakOffJob();
    CurMissionState = MissionState::Failed;
    Settle();
    UIManager::Instance()->HideAllDialog();
    EndlessPickPatientSettleDialog::Instance().ShowAndBindMission(this);
    VehicleManager::Instance()->StopCurVehicleToGearP();
}

void EndlessPickPatientMission::Settle() {
    const int task = PlayerData::Instance()->CurTaskId();
    SaveDataManager& save = SaveDataManager::Instance();
    // Asked before the settlement hands the same score to the save data, so the run is compared
    // with earlier results. Only _score counts; rewards still in the cache are not part of it.
    IsNewRecord = save.CheckRecordIsNewBest(task, _score);
    save.EndlessPickPatientTaskFinishSettle(task, _score);
}

void EndlessPickPatientMission::DestroyMission() {
    // Cancels the delayed switch to Execute in case the mission is torn down before it fires.
    if (_executeDelay) _executeDelay->ClearHandle();
    _executeDelay.reset();
    if (CollectPropManager::Exists()) CollectPropManager::Instance()->RecyleAllCollectTime();
    MissionManager::Instance()->AddMissionTimeEvent.Unbind(this, &EndlessPickPatientMission::AddMissionTime);
    OnScoreChangeEvent.Clear();
    if (EndlessPickPatientJob* job = Job.get()) job->DestroyJob();
    Job = nullptr;
    engine::Destroy(node());
}

namespace {
// Initialising this constant at program start registers the dump callback, so no other code has to
// call it.
const bool kDumpKey = [] {
    engine::DebugState::Register("endless", [](nlohmann::json& out) {
        if (!MissionManager::Exists()) return;
        // The cast gives null both for no mission and for a mission of another kind; in either
        // case the dump gets no "endless" entry.
        auto* m = dynamic_cast<EndlessPickPatientMission*>(MissionManager::Instance()->CurMission.get());
        if (!m) return;
        nlohmann::json j = {{"score", m->Score()},           {"countDown", m->CountDown},
                            {"upperLimit", m->CountDownUpperLimit}, {"onBoard", m->OnBoard()},
                            {"cacheScore", m->CacheScore()}, {"isNewRecord", m->IsNewRecord}};
        if (EndlessPickPatientJob* job = m->Job.get()) {
            const engine::Vec3 p = job->CurPatinentPos;
            j["patient"] = {p.x, p.y, p.z};
        }
        out["endless"] = j;
    });
    return true;
}();
}  // namespace
