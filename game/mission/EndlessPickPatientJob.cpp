// EndlessPickPatientJob.cpp -- drawing patients from the rings for the current score, offering them with
// ring, trigger and arrow, and the hospital that turns patients on board into score.
#include "game/mission/EndlessPickPatientJob.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "game/camera/CameraFollowDrive.h"
#include "game/camera/CameraManager.h"
#include "game/config/ContentManager.h"
#include "game/config/JobEndlessPickPatientContent.h"
#include "game/mission/EndlessPickPatientMission.h"
#include "game/mission/EndlessPickPatientTrigger.h"
#include "game/mission/PickPatientsJob.h"
#include "game/mission/TaskArrow.h"
#include "game/mission/TaskArrowObj.h"
#include "game/vehicle/VehicleManager.h"

using CitySimulation::VehicleManager;

namespace {
// Keeps one patient on offer at a time and passes the ones picked up to the mission for scoring.
// DeployJob and OnGetPatientDone share one path: RandomDeployJobNextJob draws a config for the
// current score and a place into the _next fields, then LoadNextJobConfig copies them to the Cur
// fields and moves ring, trigger, patient and arrow there. OnBackHospital just has the mission
// settle the cached rewards, and the current offer stays as it is. Prefab nodes looked up through
// required must exist, or building the job throws.
engine::Node* required(engine::Node* root, const char* path) {
    engine::Node* n = root->Find(path);
    if (!n) throw engine::Error("工作预制体" + root->name() + "缺少节点" + path);
    return n;
}
}  // namespace

EndlessPickPatientJob* EndlessPickPatientJob::BuildJob(const std::vector<const JobEndlessPickPatientContent*>& list,
                                                       EndlessPickPatientMission* mission) {
    auto prefab = engine::LoadPrefab(PREFAB_PATH);
    if (!prefab) throw engine::Error(std::string("工作预制体资源不存在:") + PREFAB_PATH);
    engine::Node* root = engine::Instantiate(*prefab, nullptr);
    auto* job = root->AddComponent<EndlessPickPatientJob>();
    job->_belongMission = mission;
    job->_listJobContent = list;
    job->JobType = ::JobType::EndlessPickPatient;
    job->Init();
    return job;
}

void EndlessPickPatientJob::Init() {
    for (auto& pos : ContentManager::Instance().DicPatientPosContents()) AddPosToPatientDic(pos.AnnulusRange, pos.Pos);
    engine::Node* root = node();
    root->SetActive(false);
    ParkingEffectObj = required(root, PARKING_EFFECT_PATH);
    HospitalParkEffectObj = required(root, HOSPITAL_EFFECT_PATH);
    ParkingEffectObj->SetActive(false);
    HospitalParkEffectObj->SetActive(false);
    GetTrigger = EndlessPickPatientGetTrigger::BuildBind(this, required(root, GET_PATIENTS_TRIGGER_PATH));
    GetTrigger->SetVisble(false);
    HospitalTrigger = EndlessPickPatientHospitalTrigger::BuildBind(this, required(root, HOSPITAL_TRIGGER_PATH));
    HospitalTrigger->SetTriggerPos(HOSPITAL_POS);
    HospitalTrigger->SetVisble(false);
}

void EndlessPickPatientJob::DeployJob() {
    RandomDeployJobNextJob();
    LoadNextJobConfig();
}

void EndlessPickPatientJob::StartJob() {
    node()->SetActive(true);
    VehicleManager* vm = VehicleManager::Instance();
    vm->SetCurVehicleRotation(START_EULER_ANGLE.x, START_EULER_ANGLE.y, START_EULER_ANGLE.z);
    vm->SetCurVehiclePosition(START_POS.x, START_POS.y, START_POS.z);
    // Looks to the vehicle's start pose, so it has to follow the rotation and position calls
    // above.
    CameraManager::Instance()->CameraFollowDrive()->ResetCameraPosToLookVehicle();
    HospitalTrigger->SetTriggerPos(HOSPITAL_POS);
    HospitalTrigger->OpenTrigger();
    HospitalTrigger->SetVisble(true);
    ShowHospitalEffect(HOSPITAL_POS);
    InvokeOnJobStartHandle();
}

void EndlessPickPatientJob::RandomDeployJobNextJob() {
    const int score = _belongMission ? _belongMission->Score() : 0;
    int candidates = 0;
    // Both ends of the score range count: at score 10, a config for 0 to 10 and one for 10 to 20
    // are both candidates.
    for (auto* c : _listJobContent) candidates += c->ApplyScoreRangeMin <= score && score <= c->ApplyScoreRangeMax;
    if (candidates > 0) {
        // Uniform over the matching configs: pick falls by one only at a match, so with three
        // matches and pick = 1 the second is taken. With no match, the config drawn last time
        // stays in use.
        int pick = engine::Random::Range(0, candidates);
        for (auto* c : _listJobContent)
            if (c->ApplyScoreRangeMin <= score && score <= c->ApplyScoreRangeMax && pick-- == 0) {
                _nextPickPatientContent = c;
                break;
            }
    }
    // CurPatinentPos is still the place just served, because LoadNextJobConfig has not run yet, so
    // the next patient appears elsewhere if the ring allows it.
    _nextPatientPos = GetRandomPatientPos(CurPatinentPos);
}

engine::Vec3 EndlessPickPatientJob::GetRandomPatientPos(const engine::Vec3& ignorePos) const {
    if (!_nextPickPatientContent || _nextPickPatientContent->PatientPosAnnulusRangeList.empty()) return {};
    const auto& rings = _nextPickPatientContent->PatientPosAnnulusRangeList;
    // A ring listed twice in the config is twice as likely.
    const int ring = rings[engine::Random::Range(0, static_cast<int>(rings.size()))];
    // A named empty list lets both branches below yield a reference, so the places are not copied;
    // a ring without an entry then leaves through the empty-list exit.
    static const std::vector<engine::Vec3> kNone;
    auto it = _dicPatientPos.find(ring);
    if (it == _dicPatientPos.end())
        engine::Log::Error("病人字典中不存在key:" + std::to_string(ring) + "查看无限接送病人工作配置是否出错，或者病人点不存在范围为：" +
                           std::to_string(ring) + "的病人");
    const std::vector<engine::Vec3>& list = it == _dicPatientPos.end() ? kNone : it->second;
    const std::string tooFew = "病人点配置表：PatientPos环形范围：" + std::to_string(ring) + "包含的数据条目过低，需要大于2条";
    if (list.empty()) {
        engine::Log::Error(tooFew);
        return {};
    }
    // Uniform over the places other than the one to avoid, as redrawing until one differs would be. A ring
    // whose only place is that one would never end such a draw: the place is used again, and the data told off.
    int others = 0;
    // Exact comparison works because the place to avoid was itself copied from one of these lists.
    // If none equals it, as can happen after a change of ring, the whole list stays in the draw.
    for (auto& p : list) others += !(p == ignorePos);
    if (others == 0) {
        engine::Log::Error(tooFew);
        return list.front();
    }
    // With places A, B and C and B to avoid, others is 2; pick = 1 passes A, skips B and returns
    // C.
    int pick = engine::Random::Range(0, others);
    for (auto& p : list)
        if (!(p == ignorePos) && pick-- == 0) return p;
    return list.front();
}

void EndlessPickPatientJob::LoadNextJobConfig() {
    CurPatinentPos = _nextPatientPos;
    CurEndlessPickPatientContent = _nextPickPatientContent;
    ShowParkEffect(CurPatinentPos);
    GetTrigger->SetTriggerPos(CurPatinentPos);
    // Unlike the nodes fetched with required, the patient node may be absent; the offer then goes
    // on without it.
    if (engine::Node* patient = node()->Find(PATIENT_PATH)) PickPatientsJob::LayPatientAtKerb(patient, CurPatinentPos);
    GetTrigger->ResetTrigger();
    GetTrigger->OpenTrigger();
    GetTrigger->SetVisble(true);
    if (!TaskArrowObj) TaskArrowObj = TaskArrowObj::New();
    TaskArrowObj->TaskArrow->OpenNavigation(VehicleManager::Instance()->CurVehicleData(), GetTrigger->node());
}

void EndlessPickPatientJob::OnGetPatientDone() {
    recycleArrow();
    // Must come before LoadNextJobConfig, which replaces the current config with the next
    // patient's.
    if (_belongMission && CurEndlessPickPatientContent) _belongMission->CacheRewardData(*CurEndlessPickPatientContent);
    RandomDeployJobNextJob();
    LoadNextJobConfig();
}

void EndlessPickPatientJob::OnBackHospital() {
    if (_belongMission) _belongMission->SettleCacheRewardData();
}

void EndlessPickPatientJob::ShowParkEffect(const engine::Vec3& pos) {
    // Moved first, so that a hidden ring does not appear at its old place.
    ParkingEffectObj->SetPosition(pos);
    if (!ParkingEffectObj->activeSelf()) ParkingEffectObj->SetActive(true);
}

void EndlessPickPatientJob::HideParkEffect() { ParkingEffectObj->SetActive(false); }

void EndlessPickPatientJob::ShowHospitalEffect(const engine::Vec3& pos) {
    HospitalParkEffectObj->SetPosition(pos);
    if (!HospitalParkEffectObj->activeSelf()) HospitalParkEffectObj->SetActive(true);
}

void EndlessPickPatientJob::HideHospitalEffect() { HospitalParkEffectObj->SetActive(false); }

void EndlessPickPatientJob::recycleArrow() {
    if (!TaskArrowObj) return;
    TaskArrowObj->TaskArrow->CloseNavigation();
    TaskArrowObj->CallPoolRecyle();
    // Cleared because the arrow now belongs to the pool; it makes a second call do nothing and
    // LoadNextJobConfig take a new arrow.
    TaskArrowObj = nullptr;
}

void EndlessPickPatientJob::BreakOffJob() {
    // Ends the treatment before its trigger is closed. The arrow and the event listeners stay
    // until DestroyJob.
    GetTrigger->AbortTreatment();
    GetTrigger->CloseTrigger();
    GetTrigger->SetVisble(false);
    HospitalTrigger->CloseTrigger();
    HospitalTrigger->SetVisble(false);
}

void EndlessPickPatientJob::DestroyJob() {
    RemoveAllEvent();
    if (GetTrigger) GetTrigger->SetVisble(false);
    if (HospitalTrigger) HospitalTrigger->SetVisble(false);
    // The arrow comes from a pool and was aimed at the trigger's node, so it is closed and handed
    // back before the job's node is destroyed.
    recycleArrow();
    engine::Destroy(node());
}
