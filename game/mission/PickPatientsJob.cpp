// PickPatientsJob.cpp -- the two steps of a pick-up, its triggers, rings, objective lines and arrow.
#include "game/mission/PickPatientsJob.h"

#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "game/camera/CameraFollowDrive.h"
#include "game/camera/CameraManager.h"
#include "game/config/JobPickPatientContent.h"
#include "game/mission/PickPatientsJobTrigger.h"
#include "game/mission/TaskAimManager.h"
#include "game/mission/TaskArrow.h"
#include "game/mission/TaskArrowObj.h"
#include "game/vehicle/VehicleManager.h"
#include "game/world/RoadGrid.h"

using CitySimulation::VehicleManager;

namespace {
// Runs one pick-up as two steps on an instance of the job prefab. BuildJob binds the triggers,
// DeployJob places them, and StartJob opens the patient step. The get trigger's completed
// treatment then calls ChangeStepToBackHospital, and a stop in the finish trigger calls FinishJob.
// The step methods swap triggers, ground rings, objective lines and the arrow together, so a
// change to one step usually needs its counterpart in the other. The arrow object is borrowed from
// a pool and kept across both steps until recycleArrow returns it.
engine::Node* required(engine::Node* root, const char* path) {
    engine::Node* n = root->Find(path);
    if (!n) throw engine::Error("工作预制体" + root->name() + "缺少节点" + path);
    return n;
}
}  // namespace

PickPatientsJob* PickPatientsJob::BuildJob(const JobPickPatientContent& content) {
    auto prefab = engine::LoadPrefab(content.JobPrefabPath);
    if (!prefab) throw engine::Error("工作预制体资源不存在:" + content.JobPrefabPath);
    engine::Node* root = engine::Instantiate(*prefab, nullptr);
    PickPatientsJob* job = root->AddComponent<PickPatientsJob>();
    // Must be set before Init, which reads the Id for the node name. Only the address is kept, so
    // the record has to outlive the job.
    job->_content = &content;
    job->JobType = ::JobType::PickPatient;
    job->Init();
    return job;
}

void PickPatientsJob::Init() {
    engine::Node* root = node();
    // The whole instance stays inactive through deployment; StartJob switches it on.
    root->SetActive(false);
    root->SetName(root->name() + std::to_string(_content->Id));
    ParkingEffectObj = required(root, PARKING_EFFECT_PATH);
    HospitalEffectObj = required(root, HOSPITAL_EFFECT_PATH);
    ParkingEffectObj->SetActive(false);
    HospitalEffectObj->SetActive(false);
    GetTrigger = PickPatientsJobGetTrigger::BuildBind(this, required(root, GET_PATIENTS_TRIGGER_PATH));
    FinishTrigger = PickPatientsJobFinishTrigger::BuildBind(this, required(root, FINISH_TRIGGER_PATH));
    GetTrigger->SetVisble(false);
    FinishTrigger->SetVisble(false);
}

engine::Vec3 PickPatientsJob::StartPosition() const { return _content->StartPos; }
engine::Vec3 PickPatientsJob::StartRotation() const { return _content->StartRotation; }
bool PickPatientsJob::StartPosIsVisble() const { return _content->StartPosIsVisble; }
engine::Vec3 PickPatientsJob::GetPosition() const { return _content->PatientPos; }
engine::Vec3 PickPatientsJob::FinishPosition() const { return _content->CompletePos; }
bool PickPatientsJob::CompeletePosIsVisble() const { return _content->CompeletePosIsVisble; }

void PickPatientsJob::DeployJob() {
    GetTrigger->node()->SetPosition(GetPosition());
    // Without a hospital leg the finish trigger shares the patient's position, so the job can end
    // without a second drive.
    FinishTrigger->node()->SetPosition(CompeletePosIsVisble() ? FinishPosition() : GetPosition());
    GetTrigger->CloseTrigger();
    FinishTrigger->CloseTrigger();
    // The patient node is optional, unlike the nodes fetched through required(), which throw when
    // absent.
    if (engine::Node* patient = node()->Find(PATIENT_PATH)) LayPatientAtKerb(patient, GetPosition());
}

void PickPatientsJob::LayPatientAtKerb(engine::Node* patient, const engine::Vec3& p) {
    const engine::Vec3 side = KerbSide(p);
    // Keeps the distance of the current local position and replaces its direction, so laying the
    // patient twice gives the same place. With side {-1, 0, 0} and a length of 4.2 the patient
    // goes to {-4.2, 0, 0} and is turned 90 degrees. The side is a world direction used as a local
    // one, which fits only while the parent keeps the world's axes.
    patient->SetLocalPosition(side * patient->localPosition().Length());
    patient->SetLocalEulerAngles({0, side.x != 0 ? 90.0f : 0.0f, 0});
}

engine::Vec3 PickPatientsJob::KerbSide(const engine::Vec3& p) {
    const engine::Vec2 centre = RoadGrid::Get().NearestRoadCentre(p.x, p.z);
    const float dx = p.x - centre.x, dz = p.z - centre.y;
    // The axis with the larger offset from the road centre is taken as the one across the road;
    // the y of the centre holds world z. A point at (13, 40) with its centre at (10, 40) has dx 3
    // and dz 0, giving {1, 0, 0}. Equal offsets choose x, and a point exactly on the centre gets
    // +x.
    const bool acrossX = std::fabs(dx) >= std::fabs(dz);
    const float side = (acrossX ? dx : dz) < 0 ? -1.0f : 1.0f;
    return acrossX ? engine::Vec3{side, 0, 0} : engine::Vec3{0, 0, side};
}

void PickPatientsJob::StartJob() {
    node()->SetActive(true);
    // The vehicle is moved before the first step opens because aiming the arrow places it over the
    // vehicle at once. Without a start pose the vehicle stays where it is.
    if (StartPosIsVisble()) {
        VehicleManager* vm = VehicleManager::Instance();
        const engine::Vec3 r = StartRotation(), p = StartPosition();
        vm->SetCurVehicleRotation(r.x, r.y, r.z);
        vm->SetCurVehiclePosition(p.x, p.y, p.z);
        CameraManager::Instance()->CameraFollowDrive()->ResetCameraPosToLookVehicle();
    }
    ChangeStepToGetPatient();
    InvokeOnJobStartHandle();
}

void PickPatientsJob::aimArrowAt(engine::Node* toward) {
    // Taken from the pool on the first leg only; the second leg just aims the same arrow at a new
    // node.
    if (!TaskArrowObj) TaskArrowObj = TaskArrowObj::New();
    TaskArrowObj->TaskArrow->OpenNavigation(VehicleManager::Instance()->CurVehicleData(), toward);
}

void PickPatientsJob::recycleArrow() {
    // Makes a second call harmless: DestroyJob comes here even when the arrow already went back at
    // the second step.
    if (!TaskArrowObj) return;
    TaskArrowObj->TaskArrow->CloseNavigation();
    TaskArrowObj->CallPoolRecyle();
    TaskArrowObj = nullptr;
}

void PickPatientsJob::ChangeStepToGetPatient() {
    // A trigger left at Done ignores the vehicle entering, so the stage goes back to waiting
    // before the collider is enabled.
    GetTrigger->ResetStage();
    GetTrigger->SetVisble(true);
    GetTrigger->OpenTrigger();
    ParkingEffectObj->SetPosition(GetPosition());
    ParkingEffectObj->SetActive(true);
    HospitalEffectObj->SetActive(false);
    TaskAimGetPatient = TaskAimManager::Instance()->CreateTaskAim(_content->GetPatientTipsId);
    aimArrowAt(GetTrigger->node());
}

void PickPatientsJob::ChangeStepToBackHospital() {
    // Listeners hear of the pick-up before the objective is marked done and before the finish
    // trigger opens.
    OnGetPatientEvent.Invoke();
    if (TaskAimGetPatient) TaskAimGetPatient->TaskAimDone();
    if (CompeletePosIsVisble()) {
        TaskAimBackCompeletePos = TaskAimManager::Instance()->CreateTaskAim(_content->BackCompeletePosTipsId);
        ParkingEffectObj->SetActive(false);
        HospitalEffectObj->SetPosition(FinishPosition());
        HospitalEffectObj->SetActive(true);
        aimArrowAt(FinishTrigger->node());
    } else {
        // No second objective is made on this path, so TaskAimBackCompeletePos stays null and
        // FinishJob skips it.
        recycleArrow();
        ParkingEffectObj->SetActive(false);
    }
    GetTrigger->SetVisble(false);
    GetTrigger->CloseTrigger();
    FinishTrigger->ResetStage();
    FinishTrigger->SetVisble(true);
    FinishTrigger->OpenTrigger();
}

void PickPatientsJob::FinishJob() {
    if (TaskAimBackCompeletePos) TaskAimBackCompeletePos->TaskAimDone();
    InvokeOnFinishHandle();
}

void PickPatientsJob::BreakOffJob() {
    // Leaves the rings and the arrow as they are; DestroyJob is what hands the arrow back.
    GetTrigger->AbortTreatment();
    GetTrigger->SetVisble(false);
    FinishTrigger->SetVisble(false);
}

void PickPatientsJob::DestroyJob() {
    RemoveAllEvent();
    OnGetPatientEvent.Clear();
    if (GetTrigger) GetTrigger->SetVisble(false);
    if (FinishTrigger) FinishTrigger->SetVisble(false);
    recycleArrow();
    engine::Destroy(node());
}
