// NormalPickPatientMission.cpp -- jobs one after another; the countdown runs only while executing and
// stands still on game pause; the last job settles, time running out fails.
#include "game/mission/NormalPickPatientMission.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/config/UtilsTools.h"
#include "game/core/BroadcastMessageManager.h"
#include "game/core/TimerManager.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/mission/NormalPickPatientFailedDialog.h"
#include "game/dialogs/mission/NormalPickPatientMissionInfoDialog.h"
#include "game/dialogs/mission/NormalPickPatientSettleDialog.h"
#include "game/dialogs/mission/TaskAimDialog.h"
#include "game/mission/PickPatientsJob.h"
#include "game/mission/TaskAimManager.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/BgmSounds.h"
#include "game/ui/UIManager.h"
#include "game/vehicle/AmbulanceAudioController.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleLight.h"
#include "game/vehicle/VehicleManager.h"

using CitySimulation::DriveState;
using CitySimulation::VehicleManager;

namespace {
// Works through a fixed list of jobs under one countdown. Init builds and deploys all of them, but
// only CurJob is started and listened to. Its finish event moves the mission on to the next job,
// or to FinishMission after the last one, which saves the time used as the record. Update counts
// down only in Execute, a state set by a delayed callback after StartMission, and reaching zero
// fails the mission unless it is in guide mode.
constexpr float kExecuteDelay = 1.0f;
}

NormalPickPatientMission* NormalPickPatientMission::New(int missionId) {
    engine::Node* n = engine::Node::Create(kNodeName);
    auto* m = n->AddComponent<NormalPickPatientMission>();
    m->Init(missionId);
    return m;
}

// The record is the time used, cut to whole seconds: a mission time of 180 s with 62.4 s left
// gives 117.6, stored as 117.
int NormalPickPatientMission::CalculRecord() const {
    const float used = static_cast<float>(Content ? Content->MissionTime : 0) - CountDown;
    return static_cast<int>(used);
}

// Finds the job by identity, not by content, so two jobs built from the same record are still told
// apart. It throws when there is no current job or it is not in the list.
int NormalPickPatientMission::CurJobIndex() const {
    if (!CurJob) throw engine::Error("当前工作为空！");
    for (size_t i = 0; i < ListBaseJob.size(); ++i)
        if (ListBaseJob[i].get() == CurJob.get()) return static_cast<int>(i);
    throw engine::Error("找不到当前工作" + CurJob->node()->name() + "的索引");
}

// Needs a current job, since CurJobIndex throws without one. On false, nextJob is set to null and
// does not keep the caller's old value.
bool NormalPickPatientMission::HaveNextJob(BaseJob*& nextJob) const {
    const size_t next = static_cast<size_t>(CurJobIndex()) + 1;
    nextJob = next < ListBaseJob.size() ? ListBaseJob[next].get() : nullptr;
    return nextJob != nullptr;
}

void NormalPickPatientMission::Init(int missionId) {
    Mission::Init(missionId);
    for (const JobDetails& d : Content->ListJobDetails) {
        // Jobs of other types are passed over and the rest still run, unlike the endless mission,
        // which rejects the whole list.
        if (d.JobType != ::JobType::PickPatient) continue;
        ListBaseJob.push_back(PickPatientsJob::BuildJob(UtilsTools::FindJobPickPatientContent(d.JobId)));
    }
    // Every job is deployed up front, before the first one starts; later jobs only need StartJob
    // when their turn comes.
    for (auto& job : ListBaseJob) job->DeployJob();
    CurJob = ListBaseJob.empty() ? nullptr : ListBaseJob.front().get();
    FinishProcess = 0;
    PickPatientCount = 0;
    IsNewRecord = false;
    _isGuideMode = false;
    CountDown = static_cast<float>(Content->MissionTime);
}

void NormalPickPatientMission::StartMission() {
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
    // The old aims are cleared before the seat belt aim is created, or the new one would be wiped
    // with them.
    TaskAimManager::Instance()->ClearAllTaskAim();
    TaskAimWearSafyBelt = TaskAimManager::Instance()->CreateTaskAim(TXT_WEAR_SAFY_BELT);
    BroadcastMessageManager::Instance()->WearSafyBeltEvent.Bind(this, &NormalPickPatientMission::OnWearSafyBelt);
    if (BaseJob* job = CurJob.get()) {
        job->StartJob();
        // Listening begins after StartJob, so an event raised inside StartJob itself would not
        // reach the mission.
        listenJob(job);
    }
    engine::Ref<NormalPickPatientMission> self = this;
    _executeDelay = TimerManager::Instance()->AddDelayInvoke(kExecuteDelay, [self] {
        NormalPickPatientMission* m = self.get();
        // By the time the delay ends the mission may be destroyed or no longer in Init; it must
        // not be moved to Execute then.
        if (!m || m->CurMissionState != MissionState::Init) return;
        NormalPickPatientMissionInfoDialog::Instance().ShowByAnim(m);
        m->CurMissionState = MissionState::Execute;
    });
}

// Unbinds itself, so only the first fastening during a mission counts. DestroyMission unbinds as
// well, for a belt that was never fastened.
void NormalPickPatientMission::OnWearSafyBelt() {
    if (TaskAimWearSafyBelt) TaskAimWearSafyBelt->TaskAimDone();
    BroadcastMessageManager::Instance()->WearSafyBeltEvent.Unbind(this, &NormalPickPatientMission::OnWearSafyBelt);
}

void NormalPickPatientMission::listenJob(BaseJob* job) {
    job->OnJobFinishEvent.Bind(this, &NormalPickPatientMission::OnJobFinishHandle);
    job->OnJobFailedEvent.Bind(this, &NormalPickPatientMission::OnFailedHandle);
    // The boarding event belongs to PickPatientsJob and not to BaseJob, hence the cast; other jobs
    // get only the finish and failed bindings.
    if (auto* pick = dynamic_cast<PickPatientsJob*>(job))
        pick->OnGetPatientEvent.Bind(this, &NormalPickPatientMission::OnGetPatientHandle);
}

void NormalPickPatientMission::unlistenJob(BaseJob* job) {
    job->OnJobFinishEvent.RemoveTarget(this);
    job->OnJobFailedEvent.RemoveTarget(this);
    if (auto* pick = dynamic_cast<PickPatientsJob*>(job)) pick->OnGetPatientEvent.RemoveTarget(this);
}

void NormalPickPatientMission::Update() {
    if (CurMissionState != MissionState::Execute) return;
    CountDown = std::max(0.0f, CountDown - engine::Time::deltaTime());
    // In guide mode the countdown still runs down and stops at 0, but the mission goes on.
    if (CountDown <= 0 && !_isGuideMode) FailedMission();
}

void NormalPickPatientMission::OnGetPatientHandle() {
    ++PickPatientCount;
    InvokePickPatientProcessChangeEvent();
}

void NormalPickPatientMission::OnJobFinishHandle() {
    BaseJob* finished = CurJob.get();
    if (!finished) return;
    // The finished job is released before the next one is bound, so a further event from it cannot
    // advance the mission twice.
    unlistenJob(finished);
    ++FinishProcess;
    BaseJob* next = nullptr;
    // With three jobs, finishing index 0 or 1 starts the next one; finishing index 2 finds none
    // and ends the mission.
    if (!HaveNextJob(next)) {
        FinishMission();
        return;
    }
    CurJob = next;
    next->StartJob();
    listenJob(next);
}

void NormalPickPatientMission::FinishMission() {
    CurMissionState = MissionState::Finish;
    // Settles before the dialog is bound, because IsNewRecord is set there. The state has already
    // left Execute, so the countdown no longer moves.
    Settle();
    UIManager::Instance()->HideAllDialog();
    NormalPickPatientSettleDialog::Instance().ShowAndBindMission(this);
    VehicleManager::Instance()->StopCurVehicleToGearP();
    SendMsgAndroidUtil::ClickOpenUIBtn("FinishMission", true);
}

void NormalPickPatientMission::Settle() {
    const int task = PlayerData::Instance()->CurTaskId();
    const int record = CalculRecord();
    SaveDataManager& save = SaveDataManager::Instance();
    // The comparison comes before the save, while the stored result is still that of earlier runs.
    IsNewRecord = save.CheckRecordIsNewBest(task, record);
    save.NromalTaskFinishSettle(task, record);
}

// Unlike the endless mission, a failed run is not settled here, so no record is written. Setting
// Failed keeps Update from calling this again on the next frame.
void NormalPickPatientMission::FailedMission() {
    if (BaseJob* job = CurJob.get()) job->BreakOffJob();
    CurMissionState = MissionState::Failed;
    UIManager::Instance()->HideAllDialog();
    NormalPickPatientFailedDialog::Instance().Show(true, 0);
    VehicleManager::Instance()->StopCurVehicleToGearP();
    SendMsgAndroidUtil::ClickOpenUIBtn("FailedMission", true);
}

void NormalPickPatientMission::DestroyMission() {
    if (_executeDelay) _executeDelay->ClearHandle();
    _executeDelay.reset();
    BroadcastMessageManager::Instance()->WearSafyBeltEvent.Unbind(this, &NormalPickPatientMission::OnWearSafyBelt);
    // Jobs are destroyed from last to first. The test compares before it decrements, so the
    // unsigned index ends cleanly: three jobs give 2, 1, 0, and an empty list skips the loop.
    for (size_t i = ListBaseJob.size(); i-- > 0;)
        if (BaseJob* job = ListBaseJob[i].get()) job->DestroyJob();
    ListBaseJob.clear();
    CurJob = nullptr;
    OnPickPatientProcessChangeEvent.Clear();
    engine::Destroy(node());
}
