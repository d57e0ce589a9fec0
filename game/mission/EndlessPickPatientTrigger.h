// EndlessPickPatientTrigger.h -- the endless job's two volumes: the patient (the common stop rule opens the
// treatment) and the hospital (driving in with patients on board delivers them; no stop needed).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/mission/PickPatientsJobTrigger.h"

namespace engine {
class SphereCollider;
}
class EndlessPickPatientJob;

class EndlessPickPatientGetTrigger : public PickPatientsJobTrigger {
public:
    enum class GetTriggerStage { WaitCheck = 0, CheckVehicle = 1, Done = 2 };

    static EndlessPickPatientGetTrigger* BuildBind(EndlessPickPatientJob* job, engine::Node* node);
    GetTriggerStage CurStage() const { return static_cast<GetTriggerStage>(CurStageValue()); }
    void SetTriggerPos(const engine::Vec3& pos);
    void ResetTrigger() { ResetStage(); }
    // Breaks off a running treatment without its completion (time ran out).
    void AbortTreatment();

protected:
    void OnVehicleStopped() override;
};

class EndlessPickPatientHospitalTrigger : public engine::Component {
public:
    engine::Ref<EndlessPickPatientJob> Job;

    static EndlessPickPatientHospitalTrigger* BuildBind(EndlessPickPatientJob* job, engine::Node* node);
    void OpenTrigger();
    void CloseTrigger();
    void SetVisble(bool visible);
    void SetTriggerPos(const engine::Vec3& pos);
    engine::SphereCollider* Colldier() const { return _colldier.get(); }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::SphereCollider> _colldier;
};
