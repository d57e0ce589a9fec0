// PickPatientsJobTrigger.h -- the stop rule the job triggers share (a normal job's two, the endless job's
// patient): the current vehicle's task collider inside the sphere and its signed forward speed at most
// CHECK_SPEED stops it dead at gear P.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine
class BaseJob;
class PickPatientsJob;

class PickPatientsJobTrigger : public engine::Component {
public:
    static constexpr float CHECK_SPEED = 1.0f;
    // The stage values both triggers store: waiting, the vehicle inside, done.
    enum class Stage { WaitCheck = 0, Check = 1, Done = 2 };

    engine::Ref<BaseJob> Job;

    void OpenTrigger();
    void CloseTrigger();
    void SetVisble(bool visible);
    Stage CurStageValue() const { return _stage; }
    // Back to waiting (the trigger is placed anew).
    void ResetStage() { _stage = Stage::WaitCheck; }
    engine::SphereCollider* Colldier() const { return _colldier.get(); }

    // The collider is the task collider of the vehicle now driven.
    static bool isCurVehicleTaskCollider(engine::Collider& other);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

protected:
    // Takes the sphere collider of the node (an authoring error when there is none) and switches it off.
    void bind(BaseJob* job);
    // The vehicle came to rest inside: the trigger has already closed and hidden itself.
    virtual void OnVehicleStopped() = 0;

    PickPatientsJob* pickJob() const;

private:
    engine::Ref<engine::SphereCollider> _colldier;
    Stage _stage = Stage::WaitCheck;
};

// At the patient: the stop opens the treatment.
class PickPatientsJobGetTrigger : public PickPatientsJobTrigger {
public:
    enum class PickPatientJobGetTriggerStage { WaitCheck = 0, CheckVehicle = 1, Done = 2 };
    static PickPatientsJobGetTrigger* BuildBind(PickPatientsJob* job, engine::Node* node);
    PickPatientJobGetTriggerStage CurStage() const { return static_cast<PickPatientJobGetTriggerStage>(CurStageValue()); }
    // Opens the treatment of the job's patient; its completion sends the job on to the hospital.
    void StartMiniGame();
    // Breaks off a running treatment without its completion (the mission failed).
    void AbortTreatment();

protected:
    void OnVehicleStopped() override;
};

// At the hospital (or at the patient, for a job without a hospital leg): the stop finishes the job.
class PickPatientsJobFinishTrigger : public PickPatientsJobTrigger {
public:
    enum class PickPatientJobFinishTriggerStage { WaitCheck = 0, Check = 1, Done = 2 };
    static PickPatientsJobFinishTrigger* BuildBind(PickPatientsJob* job, engine::Node* node);
    PickPatientJobFinishTriggerStage CurStage() const { return static_cast<PickPatientJobFinishTriggerStage>(CurStageValue()); }

protected:
    void OnVehicleStopped() override;
};
