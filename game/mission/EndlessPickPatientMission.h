// EndlessPickPatientMission.h -- the endless mode: patients against a countdown that deliveries extend;
// the run ends when time is up, with the score as its record.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/mission/Mission.h"

class DelayHandleInstance;
class EndlessPickPatientJob;
class JobEndlessPickPatientContent;

class EndlessPickPatientMission : public Mission {
public:
    static constexpr const char* kNodeName = "EndlessPickPatientMission";

    engine::Event<> OnScoreChangeEvent;
    // The time bar's full value: the mission time at start, then the countdown right after each delivery.
    float CountDownUpperLimit = 0;
    float CountDown = 0;
    engine::Ref<EndlessPickPatientJob> Job;
    bool IsNewRecord = false;

    static EndlessPickPatientMission* New(int missionId);

    int Score() const { return _score; }
    void SetScore(int score);
    bool HaveCacheDate() const { return _haveCacheDate; }
    int CacheScore() const { return _cacheScore; }
    int CacheTime() const { return _cacheTime; }
    float CacheDurablePercent() const { return _cacheDurablePercent; }
    // Patients on board, not yet delivered.
    int OnBoard() const { return _onBoard; }

    void Init(int missionId) override;
    void StartMission() override;
    void FinishMission() override {}
    void FailedMission() override;
    void DestroyMission() override;
    void Settle();
    void CacheRewardData(const JobEndlessPickPatientContent& content);
    void SettleCacheRewardData();
    void AddMissionTime(float time);

    void Update() override;

private:
    int _score = 0;
    int _cacheScore = 0;
    int _cacheTime = 0;
    float _cacheDurablePercent = 0;
    bool _haveCacheDate = false;
    int _onBoard = 0;
    std::shared_ptr<DelayHandleInstance> _executeDelay;
};
