// MissionManager.cpp -- a mission is made while the loading screen covers the city and started when it lifts.
#include "game/mission/MissionManager.h"

#include "engine/core/DebugState.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/config/LanguageManager.h"
#include "game/config/GameConfig.h"
#include "game/config/UtilsTools.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/guide/GuideEventManager.h"
#include "game/mission/EndlessPickPatientMission.h"
#include "game/mission/NormalPickPatientMission.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveDataManager.h"
#include "game/save/TaskInfo.h"
#include "game/sound/BgmSounds.h"
#include "game/ui/LoadingResDialog.h"
#include "game/ui/UIManager.h"
#include "game/vehicle/CityConfig.h"
#include "game/vehicle/VehicleManager.h"

using CitySimulation::VehicleManager;

// Keeps one mission at a time and moves it through its life. Entering a task selects it, creates
// its mission behind a loading point, and completes that point with a callback that starts the
// mission. Creation must come before StartCurMission, which needs both the mission and the loading
// point. A restart destroys the mission and goes through the same entry again, while giving up
// goes back to free driving. The manager's node survives scene changes, and a dump callback
// reports the current mission.
void MissionManager::Init() { node()->DontDestroyOnLoad(); }

bool MissionManager::createAndStart(int taskId) {
    const TaskInfo& info = SaveDataManager::Instance().GetTaskInfo(taskId);
    const TaskContent& content = UtilsTools::FindTaskContent(taskId);
    // The current task is set before the mission exists because settlement and restart later read
    // the task id from PlayerData, not from the mission.
    PlayerData::Instance()->SetCurTask(info.TaskId);
    CreateMission(content.MissionId);
    // Null here means CreateMission met an unknown type and has already completed the loading
    // point itself, so the caller only has to stop.
    if (!CurMission) return false;
    if (CityConfig* city = PlayerData::Instance()->GetCityConfig()) city->RecoverImpactItem();
    StartCurMission();
    return true;
}

void MissionManager::EnterMission(int taskId) {
    // On failure neither the vehicle's durability nor the task entry is saved.
    if (!createAndStart(taskId)) return;
    VehicleManager::Instance()->SaveCurVehicleDurableInfo();
    SaveDataManager::Instance().EnterTask(taskId);
}

void MissionManager::EnterGuideMission() {
    if (!createAndStart(GameConfig::GuideTaskId)) return;
    // This has to follow creation, because the mission's Init resets guide mode to false. The cast
    // skips a guide task configured with another mission type.
    if (auto* normal = dynamic_cast<NormalPickPatientMission*>(CurMission.get())) normal->SetToGuideMode();
    SaveDataManager::Instance().EnterTask(GameConfig::GuideTaskId);
}

void MissionManager::CreateMission(int missionId) {
    // The loading point is taken before the old mission goes, and each path has to complete it:
    // StartCurMission for a created mission, the default branch for an unknown type.
    CurLoadingPoint = LoadingResDialog::Instance().PaddingLodingPoint();
    if (Mission* old = CurMission.get()) {
        old->DestroyMission();
        // Clearing the reference also matters for the default branch, which assigns nothing:
        // createAndStart must find null there and not the old mission.
        CurMission = nullptr;
    }
    const MissionContent& record = UtilsTools::FindMissionContent(missionId);
    switch (record.MissionType) {
        case ::MissionType::NormalPickPatientMission: CurMission = NormalPickPatientMission::New(missionId); break;
        case ::MissionType::EndlessPickPatientMission: CurMission = EndlessPickPatientMission::New(missionId); break;
        default: {
            // A kind this game cannot make: the loading screen must not wait for a mission that never comes.
            // The player is put back to free driving and told; the task is not counted as entered.
            engine::Log::Error("MissionManager: mission " + std::to_string(missionId) + " has unknown type " +
                               std::to_string(static_cast<int>(record.MissionType)));
            VehicleManager::Instance()->MissionBackFreeDriver();
            CurLoadingPoint->CompeletePoint([] {
                UIManager::Instance()->HideAllDialog();
                ControlDialog::Instance().Show(true, 0);
                BgmSounds::Instance()->PlayMainMenuBgm();
                InformDialog::Instance().ShowInformOnly(LanguageManager::Instance().GetValue(TXT_UNKNOWN_MISSION), false);
            });
            break;
        }
    }
}

void MissionManager::StartCurMission() {
    if (!CurMission || !CurLoadingPoint) return;
    // The callback gets its own Ref because CurMission may be replaced or destroyed before the
    // loading point completes. The guide event below is raised even if the mission is gone.
    engine::Ref<Mission> mission = CurMission;
    CurLoadingPoint->CompeletePoint([mission] {
        if (Mission* m = mission.get()) m->StartMission();
        GuideEventManager::InvokeAfterStartGuideMissionHandle();
    });
}

void MissionManager::DestroyCurMission() {
    if (Mission* m = CurMission.get()) m->DestroyMission();
    CurMission = nullptr;
}

// Does nothing without a mission. The task id is still available after the mission is destroyed
// because PlayerData holds it. Going through EnterMission also resets the city's impact items and
// enters the task in the save data again.
void MissionManager::ReStartCurMission() {
    Mission* m = CurMission.get();
    if (!m) return;
    VehicleManager::Instance()->StopCurVehicleToGearP();
    m->DestroyMission();
    CurMission = nullptr;
    EnterMission(PlayerData::Instance()->CurTaskId());
}

void MissionManager::RenounceMission() { UtilsTools::MissionBackFreeDrive(); }

void MissionManager::InvokeAddMissionTimeEvent(float time) { AddMissionTimeEvent.Invoke(time); }

::MissionType MissionManager::CurMissionType() const {
    // Without a mission the answer is None, so callers need no null test of their own.
    Mission* m = CurMission.get();
    return m ? m->Type() : ::MissionType::None;
}

namespace {
const char* missionTypeName(::MissionType t) {
    switch (t) {
        case ::MissionType::NormalPickPatientMission: return "NormalPickPatientMission";
        case ::MissionType::EndlessPickPatientMission: return "EndlessPickPatientMission";
        default: return "None";
    }
}

const bool g_dumpKey = [] {
    engine::DebugState::Register("mission", [](nlohmann::json& out) {
        if (!MissionManager::Exists()) return;
        MissionManager* mm = MissionManager::Instance();
        Mission* m = mm->CurMission.get();
        nlohmann::json j = {{"type", missionTypeName(mm->CurMissionType())}};
        if (m) {
            j["state"] = MissionStateName(m->CurMissionState);
            j["taskId"] = PlayerData::Instance()->CurTaskId();
            // Only the normal mission adds its fields here; the endless one writes its own
            // "endless" entry.
            if (auto* normal = dynamic_cast<NormalPickPatientMission*>(m)) {
                j["countDown"] = normal->CountDown;
                j["finishProcess"] = normal->FinishProcess;
                j["jobCount"] = normal->JobCount();
                j["pickPatientCount"] = normal->PickPatientCount;
                j["record"] = normal->CurRecord();
                j["isNewRecord"] = normal->IsNewRecord;
            }
        }
        out["mission"] = j;
    });
    return true;
}();
}  // namespace
