// PickPatientsJob.h -- drive to a patient, stop, treat, then (when the record has one) drive to the
// hospital and stop there. Built from one record of the pick-patient job table.
#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/mission/BaseJob.h"

class JobPickPatientContent;
class PickPatientsJobFinishTrigger;
class PickPatientsJobGetTrigger;
class TaskAim;
class TaskArrowObj;

class PickPatientsJob : public BaseJob {
public:
    static constexpr const char* GET_PATIENTS_TRIGGER_PATH = "GetPatientsTrigger";
    static constexpr const char* FINISH_TRIGGER_PATH = "FinishTrigger";
    static constexpr const char* PARKING_EFFECT_PATH = "ParkingEffect/Parking_Cir";
    static constexpr const char* HOSPITAL_EFFECT_PATH = "HospitalEffect/Parking_Cir";
    // The patient lying beside the get trigger; turned towards the pavement when the job is deployed.
    static constexpr const char* PATIENT_PATH = "GetPatientsTrigger/Patient";

    // Raised when the patient is on board (after the treatment).
    engine::Event<> OnGetPatientEvent;
    engine::Ref<PickPatientsJobGetTrigger> GetTrigger;
    engine::Ref<PickPatientsJobFinishTrigger> FinishTrigger;
    engine::Ref<engine::Node> ParkingEffectObj;
    engine::Ref<engine::Node> HospitalEffectObj;
    std::shared_ptr<TaskAim> TaskAimGetPatient;
    std::shared_ptr<TaskAim> TaskAimBackCompeletePos;
    ::TaskArrowObj* TaskArrowObj = nullptr;

    static PickPatientsJob* BuildJob(const JobPickPatientContent& content);
    // The trigger at p lies in the kerb lane; the patient (a child of the trigger) lies on the pavement
    // beside it, along the kerb.
    static void LayPatientAtKerb(engine::Node* patient, const engine::Vec3& p);
    // Unit direction from a point in a carriageway towards its nearer kerb (where the patient lies).
    static engine::Vec3 KerbSide(const engine::Vec3& p);
    // How far from the get trigger's centre the patient lies, as the job resource places it.
    static constexpr float PATIENT_REACH = 4.2f;

    const JobPickPatientContent& JobContent() const { return *_content; }
    engine::Vec3 StartPosition() const;
    engine::Vec3 StartRotation() const;
    bool StartPosIsVisble() const;
    engine::Vec3 GetPosition() const;
    engine::Vec3 FinishPosition() const;
    bool CompeletePosIsVisble() const;
    engine::Node* JobPrefab() const { return node(); }

    void DeployJob() override;
    void StartJob() override;
    void FinishJob() override;
    void FailedJob() override { InvokeOnJobFailedHandle(); }
    void BreakOffJob() override;
    void DestroyJob() override;

    void ChangeStepToGetPatient();
    void ChangeStepToBackHospital();

private:
    void Init();
    void recycleArrow();
    void aimArrowAt(engine::Node* toward);

    const JobPickPatientContent* _content = nullptr;
};
