// EndlessPickPatientJob.h -- the endless mode's one job: one random patient after another around the
// hospital, the hospital always open for deliveries.
#pragma once
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/mission/BaseJob.h"

// Declares a job that keeps one patient on offer and works with two trigger volumes.
// EndlessPickPatientMission builds it with the job records and itself as owner, deploys it while
// the mission is created, and starts it when the mission starts. From then on the triggers drive
// it: a finished treatment calls OnGetPatientDone, and driving into the hospital with rewards
// pending calls OnBackHospital. The mission calls BreakOffJob when time runs out and DestroyJob
// when it is torn down.
class EndlessPickPatientGetTrigger;
class EndlessPickPatientHospitalTrigger;
class EndlessPickPatientMission;
class JobEndlessPickPatientContent;
class TaskArrowObj;

class EndlessPickPatientJob : public BaseJob {
public:
    static constexpr const char* PREFAB_PATH = "JobPrefab/EndlessPickPatientsJob";
    static constexpr const char* GET_PATIENTS_TRIGGER_PATH = "GetPatientsTrigger";
    static constexpr const char* HOSPITAL_TRIGGER_PATH = "HospitalTrigger";
    static constexpr const char* PARKING_EFFECT_PATH = "ParkingEffect";
    static constexpr const char* HOSPITAL_EFFECT_PATH = "HospitalEffect";
    static constexpr const char* PATIENT_PATH = "GetPatientsTrigger/Patient";
    static inline const engine::Vec3 START_POS{-115, 0.2f, 253};
    static inline const engine::Vec3 START_EULER_ANGLE{0, 0, 0};
    static inline const engine::Vec3 HOSPITAL_POS{-115, 0.2f, 253};

    engine::Ref<EndlessPickPatientGetTrigger> GetTrigger;
    engine::Ref<EndlessPickPatientHospitalTrigger> HospitalTrigger;
    engine::Ref<engine::Node> ParkingEffectObj;
    engine::Ref<engine::Node> HospitalParkEffectObj;
    engine::Vec3 CurPatinentPos;
    // While this is null the patient trigger ignores a stopped vehicle, so it must be set before a
    // treatment can open.
    const JobEndlessPickPatientContent* CurEndlessPickPatientContent = nullptr;
    ::TaskArrowObj* TaskArrowObj = nullptr;

    static EndlessPickPatientJob* BuildJob(const std::vector<const JobEndlessPickPatientContent*>& list,
                                           EndlessPickPatientMission* mission);
    EndlessPickPatientMission* BelongMission() const { return _belongMission.get(); }
    const std::map<int, std::vector<engine::Vec3>>& DicPatientPos() const { return _dicPatientPos; }

    // Offers the first patient, chosen at score 0.
    void DeployJob() override;
    void StartJob() override;
    // EndlessPickPatientMission binds neither this event nor the failed one; its run ends through
    // its own countdown.
    void FinishJob() override { InvokeOnFinishHandle(); }
    void FailedJob() override { InvokeOnJobFailedHandle(); }
    void BreakOffJob() override;
    void DestroyJob() override;

    void RandomDeployJobNextJob();
    engine::Vec3 GetRandomPatientPos(const engine::Vec3& ignorePos) const;
    void LoadNextJobConfig();
    // The treatment is over: the patient is on board and the next one is offered.
    void OnGetPatientDone();
    void OnBackHospital();
    // The map's operator[] creates a ring's list on first use, so rings need no registration.
    // Positions are appended as they come, and duplicates are kept.
    void AddPosToPatientDic(int ring, const engine::Vec3& pos) { _dicPatientPos[ring].push_back(pos); }
    void ShowParkEffect(const engine::Vec3& pos);
    void HideParkEffect();
    void ShowHospitalEffect(const engine::Vec3& pos);
    void HideHospitalEffect();

private:
    void Init();
    void recycleArrow();

    std::map<int, std::vector<engine::Vec3>> _dicPatientPos;
    // These point at configuration records looked up by the mission. The job does not own them, so
    // the records must outlive it.
    std::vector<const JobEndlessPickPatientContent*> _listJobContent;
    engine::Ref<EndlessPickPatientMission> _belongMission;
    const JobEndlessPickPatientContent* _nextPickPatientContent = nullptr;
    engine::Vec3 _nextPatientPos;
};
