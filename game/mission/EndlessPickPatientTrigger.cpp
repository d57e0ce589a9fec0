// EndlessPickPatientTrigger.cpp -- treatment at the patient, delivery at the hospital.
#include "game/mission/EndlessPickPatientTrigger.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/SphereCollider.h"
#include "game/config/JobEndlessPickPatientContent.h"
#include "game/config/UtilsTools.h"
#include "game/mission/EndlessPickPatientJob.h"
#include "game/mission/EndlessPickPatientMission.h"
#include "game/mission/TaskArrow.h"
#include "game/mission/TaskArrowObj.h"
#if __has_include("game/dialogs/minigame/MedicalMiniGameDialog.h")
#include "game/dialogs/minigame/MedicalMiniGameDialog.h"
// Connects the vehicle's movements to the endless job. A stop at the patient closes the navigation
// and opens the treatment screen, whose completion callback reports back to the job. Entering the
// hospital sphere reports a delivery, but only for the current vehicle and only while the mission
// holds cached rewards. The macro set here decides whether the treatment screen is compiled in;
// without it a stop only logs an error.
#define RD_HAVE_MINI_GAME 1
#endif

// An existing component on the node is reused, so binding the same node again does not add a
// second trigger that would react twice.
EndlessPickPatientGetTrigger* EndlessPickPatientGetTrigger::BuildBind(EndlessPickPatientJob* job, engine::Node* node) {
    auto* t = node->GetComponent<EndlessPickPatientGetTrigger>();
    if (!t) t = node->AddComponent<EndlessPickPatientGetTrigger>();
    t->bind(job);
    return t;
}

void EndlessPickPatientGetTrigger::SetTriggerPos(const engine::Vec3& pos) { node()->SetPosition(pos); }

void EndlessPickPatientGetTrigger::OnVehicleStopped() {
    auto* job = static_cast<EndlessPickPatientJob*>(Job.get());
    if (!job || !job->CurEndlessPickPatientContent) return;
    if (job->TaskArrowObj) job->TaskArrowObj->TaskArrow->CloseNavigation();
    const auto& game = UtilsTools::FindMedicalMiniGameConfigContent(job->CurEndlessPickPatientContent->MedicalMiniGameId);
#ifdef RD_HAVE_MINI_GAME
    // The treatment outlasts this call, so the callback keeps a Ref and tests it: a job destroyed
    // in the meantime is not called.
    engine::Ref<EndlessPickPatientJob> ref = job;
    MedicalMiniGameDialog::Instance().StartMiniGame(game, [ref] {
        if (EndlessPickPatientJob* j = ref.get()) j->OnGetPatientDone();
    });
#else
    (void)game;
    engine::Log::Error("EndlessPickPatientJob: the treatment screen is not part of this build; the patient cannot be treated");
#endif
}

void EndlessPickPatientGetTrigger::AbortTreatment() {
#ifdef RD_HAVE_MINI_GAME
    MedicalMiniGameDialog::Instance().BreakeOffThreatment();
#endif
}

EndlessPickPatientHospitalTrigger* EndlessPickPatientHospitalTrigger::BuildBind(EndlessPickPatientJob* job, engine::Node* node) {
    auto* t = node->GetComponent<EndlessPickPatientHospitalTrigger>();
    if (!t) t = node->AddComponent<EndlessPickPatientHospitalTrigger>();
    t->Job = job;
    t->_colldier = node->GetComponent<engine::SphereCollider>();
    // OpenTrigger and CloseTrigger use the collider without a test, so a node lacking one is
    // refused here, while the job is being built.
    if (!t->_colldier) throw engine::Error("工作触发器" + node->Path() + "缺少球形碰撞体");
    // The trigger starts closed; nothing is delivered until OpenTrigger enables the collider.
    t->CloseTrigger();
    return t;
}

void EndlessPickPatientHospitalTrigger::OpenTrigger() { _colldier->SetEnabled(true); }
void EndlessPickPatientHospitalTrigger::CloseTrigger() { _colldier->SetEnabled(false); }

void EndlessPickPatientHospitalTrigger::SetVisble(bool visible) {
    if (node()->activeSelf() != visible) node()->SetActive(visible);
}

void EndlessPickPatientHospitalTrigger::SetTriggerPos(const engine::Vec3& pos) { node()->SetPosition(pos); }

void EndlessPickPatientHospitalTrigger::OnTriggerEnter(engine::Collider& other) {
    EndlessPickPatientJob* job = Job.get();
    if (!job || !other.node()->CompareTag("TaskTrigger")) return;
    EndlessPickPatientMission* mission = job->BelongMission();
    // An ambulance without treated patients may drive through freely, as there is nothing to
    // settle.
    if (!mission || !mission->HaveCacheDate()) return;
    if (!PickPatientsJobTrigger::isCurVehicleTaskCollider(other)) return;
    job->OnBackHospital();
}
