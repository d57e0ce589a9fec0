// NormalPickPatientMission.h -- a numbered task: its pick-patient jobs in order against a countdown; the
// record is the whole seconds used.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/mission/Mission.h"

class BaseJob;
class DelayHandleInstance;
class TaskAim;

class NormalPickPatientMission : public Mission {
public:
    static constexpr const char* kNodeName = "NormalPickPatientMission";
    static constexpr int TXT_WEAR_SAFY_BELT = 4001002;

    // Raised after each patient pick-up (the information overlay redraws its progress).
    engine::Event<> OnPickPatientProcessChangeEvent;
    engine::Ref<BaseJob> CurJob;
    std::vector<engine::Ref<BaseJob>> ListBaseJob;
    int FinishProcess = 0;
    float CountDown = 0;
    bool IsNewRecord = false;
    int PickPatientCount = 0;
    std::shared_ptr<TaskAim> TaskAimWearSafyBelt;
    std::shared_ptr<TaskAim> TaskAimChangeGearBoxToPos;

    // A node of its own with the mission on it, initialised from the record.
    static NormalPickPatientMission* New(int missionId);

    int JobCount() const { return static_cast<int>(ListBaseJob.size()); }
    int CurRecord() const { return CalculRecord(); }
    int CalculRecord() const;
    int CurJobIndex() const;
    bool HaveNextJob(BaseJob*& nextJob) const;
    bool IsGuideMode() const { return _isGuideMode; }

    void Init(int missionId) override;
    void StartMission() override;
    void FinishMission() override;
    void FailedMission() override;
    void DestroyMission() override;
    void SetToGuideMode() { _isGuideMode = true; }
    void Settle();

    void OnJobFinishHandle();
    void OnFailedHandle() {}
    void OnGetPatientHandle();
    void InvokePickPatientProcessChangeEvent() { OnPickPatientProcessChangeEvent.Invoke(); }

    void Update() override;

private:
    void OnWearSafyBelt();
    void listenJob(BaseJob* job);
    void unlistenJob(BaseJob* job);

    bool _isGuideMode = false;
    std::shared_ptr<DelayHandleInstance> _executeDelay;
};
