// PickPatientsJobTrigger.cpp -- only the current vehicle's task collider counts; it must come to rest
// (or back up) inside the sphere, rolling through does nothing.
#include "game/mission/PickPatientsJobTrigger.h"

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/VehicleController.h"
#include "game/config/UtilsTools.h"
#include "game/dialogs/minigame/MedicalMiniGameDialog.h"
#include "game/guide/GuideEventManager.h"
#include "game/mission/PickPatientsJob.h"
#include "game/mission/TaskArrow.h"
#include "game/mission/TaskArrowObj.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleManager.h"

using CitySimulation::VehicleManager;

namespace {
// Turns a vehicle stopping inside a sphere into the next step of a job. Enter and exit events move
// the stage between WaitCheck and Check, Update tests the speed while it is Check, and the first
// accepted stop sets Done and calls OnVehicleStopped. The get trigger answers with the treatment,
// whose completion calls ChangeStepToBackHospital; the finish trigger answers with FinishJob. Done
// is left only through ResetStage or a new bind, so a trigger must be reset before it is used
// again.
constexpr const char* kTaskTriggerTag = "TaskTrigger";
}

// The cast is unchecked, so a trigger bound to another kind of BaseJob must not call this.
PickPatientsJob* PickPatientsJobTrigger::pickJob() const { return static_cast<PickPatientsJob*>(Job.get()); }

void PickPatientsJobTrigger::bind(BaseJob* job) {
    Job = job;
    _colldier = node()->GetComponent<engine::SphereCollider>();
    if (!_colldier) throw engine::Error("工作触发器" + node()->Path() + "缺少球形碰撞体");
    CloseTrigger();
    _stage = Stage::WaitCheck;
}

void PickPatientsJobTrigger::OpenTrigger() { _colldier->SetEnabled(true); }
void PickPatientsJobTrigger::CloseTrigger() { _colldier->SetEnabled(false); }
void PickPatientsJobTrigger::SetVisble(bool visible) { node()->SetActive(visible); }

bool PickPatientsJobTrigger::isCurVehicleTaskCollider(engine::Collider& other) {
    if (!other.node()->CompareTag(kTaskTriggerTag)) return false;
    VehicleData* vehicle = VehicleManager::Instance()->CurVehicleData();
    // Compares the collider itself, so another vehicle's collider with the same tag is refused.
    return vehicle && vehicle->VehicleTaskCollider.get() == &other;
}

void PickPatientsJobTrigger::OnTriggerEnter(engine::Collider& other) {
    if (_stage != Stage::Done && isCurVehicleTaskCollider(other)) _stage = Stage::Check;
}

void PickPatientsJobTrigger::OnTriggerExit(engine::Collider& other) {
    // Driving out before stopping cancels the check. After Done an exit changes nothing, so
    // leaving the spot cannot rearm the trigger.
    if (_stage != Stage::Done && isCurVehicleTaskCollider(other)) _stage = Stage::WaitCheck;
}

void PickPatientsJobTrigger::Update() {
    if (_stage != Stage::Check) return;
    engine::VehicleController* vc = VehicleManager::Instance()->CurVehicleController();
    // Speed is signed: 0.5 passes, and so does -6 when backing up. At 1.2 the stage stays Check
    // and the test repeats on the next update.
    if (!vc || vc->speed() > CHECK_SPEED) return;
    VehicleManager::Instance()->StopCurVehicleToGearP();
    // Everything is closed before the callback, which may run job code that resets this trigger;
    // setting Done afterwards would overwrite that reset.
    CloseTrigger();
    SetVisble(false);
    _stage = Stage::Done;
    OnVehicleStopped();
}

PickPatientsJobGetTrigger* PickPatientsJobGetTrigger::BuildBind(PickPatientsJob* job, engine::Node* node) {
    // Reuses a component already on the node, so binding again does not add a second one.
    auto* t = node->GetComponent<PickPatientsJobGetTrigger>();
    if (!t) t = node->AddComponent<PickPatientsJobGetTrigger>();
    t->bind(job);
    return t;
}

void PickPatientsJobGetTrigger::OnVehicleStopped() {
    PickPatientsJob* job = pickJob();
    if (!job) return;
    // Only hides the arrow. The job still holds it and either aims it at the hospital or recycles
    // it in the next step.
    if (job->TaskArrowObj) job->TaskArrowObj->TaskArrow->CloseNavigation();
    if (GuideEventManager::IsArmed(&GuideEventManager::BeforePlayMiniGameHandle)) {
        // The guide explains the treatment first and starts it itself.
        GuideEventManager::InvokeBeforePlayMiniGameHandle();
        engine::Ref<PickPatientsJobGetTrigger> self = this;
        // The guide calls this at a later time of its own, so the handler checks its Ref when it
        // runs instead of relying on a raw pointer. It is assigned after the invoke above, so it
        // is not yet in place while that call runs.
        GuideEventManager::Instance()->StartMiniGameHandle = [self] {
            if (PickPatientsJobGetTrigger* t = self.get()) t->StartMiniGame();
        };
        return;
    }
    StartMiniGame();
}

void PickPatientsJobGetTrigger::StartMiniGame() {
    PickPatientsJob* job = pickJob();
    if (!job) return;
    const auto& content = UtilsTools::FindMedicalMiniGameConfigContent(job->JobContent().MedicalMiniGameId);
    // The treatment outlasts this call, so its completion looks the job up through the Ref and
    // does nothing if there is none.
    engine::Ref<PickPatientsJob> ref = job;
    MedicalMiniGameDialog::Instance().StartMiniGame(content, [ref] {
        if (PickPatientsJob* j = ref.get()) j->ChangeStepToBackHospital();
    });
}

void PickPatientsJobGetTrigger::AbortTreatment() { MedicalMiniGameDialog::Instance().BreakeOffThreatment(); }

PickPatientsJobFinishTrigger* PickPatientsJobFinishTrigger::BuildBind(PickPatientsJob* job, engine::Node* node) {
    auto* t = node->GetComponent<PickPatientsJobFinishTrigger>();
    if (!t) t = node->AddComponent<PickPatientsJobFinishTrigger>();
    t->bind(job);
    return t;
}

void PickPatientsJobFinishTrigger::OnVehicleStopped() {
    if (PickPatientsJob* job = pickJob()) job->FinishJob();
}
